#pragma once

#include <string_view>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

// The look of the panels whose lengths are scaled: the settings and the chord memory.

[[nodiscard]] CRect PopupTitleBox(const CRect& panel, double scale);
[[nodiscard]] CRect PopupCloseButton(const CRect& panel, double scale);

/// The backdrop and the panel with its title and its close cross.
void DrawPopupFrame(CDrawContext& context, const CRect& view, const CRect& panel, double scale,
                    std::string_view title, bool closeHeld);

}  // namespace kuv::vst3::winui
