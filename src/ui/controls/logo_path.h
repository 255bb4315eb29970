#pragma once

#include <vstgui/lib/cgraphicspath.h>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// The outline of the word mark, as large as fits into `rect`, at its left edge and centred
/// vertically; fill it by the even-odd rule. Null when the context cannot make a path.
[[nodiscard]] VSTGUI::SharedPointer<VSTGUI::CGraphicsPath> BuildLogoPath(CDrawContext& context,
                                                                         const CRect& rect);

}  // namespace kuv::vst3::winui
