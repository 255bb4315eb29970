#pragma once

#include <vstgui/lib/cfont.h>

namespace kuv::vst3::winui {

using Font = VSTGUI::SharedPointer<VSTGUI::CFontDesc>;

/// The interface font in its three weights, or its stand-in where the system has none. The size is
/// rounded to whole points.
[[nodiscard]] Font MakeSegoeUiFont(double size);
[[nodiscard]] Font MakeSegoeUiBoldFont(double size);
[[nodiscard]] Font MakeSegoeUiSemiboldFont(double size);

/// The wide display face of the top bar and the slot title.
[[nodiscard]] Font MakeMichromaFont(double size);

/// Seven-segment digits.
[[nodiscard]] Font MakeDseg7Font(double size);

}  // namespace kuv::vst3::winui
