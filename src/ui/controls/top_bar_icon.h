#pragma once

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

enum class TopBarIcon { None, Undo, Redo, Save, Menu, Keyboard, Record };

[[nodiscard]] CPoint TopBarIconSize(TopBarIcon icon);

/// `box` has the icon's size.
void DrawTopBarIcon(CDrawContext& context, TopBarIcon icon, const CRect& box, const CColor& color);

}  // namespace kuv::vst3::winui
