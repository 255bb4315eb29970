/*
 * Scales colour channels and converts palette entries to toolkit colours. The palette is read on
 * each call, so callers that store a result keep the old colour when the palette changes.
 */
#include "ui/controls/colors.h"

#include <algorithm>
#include <cmath>

#include "ui/theme/palette.h"

namespace kuv::vst3::winui {
namespace {

std::uint8_t ScaleChannel(std::uint8_t channel, double factor) {
    const double scaled = channel * factor;
    // The comparison is false for NaN too, which gives 0. Limiting before the cast prevents
    // wrap-around: 200 * 1.5 = 300 becomes 255, and 26 * 0.7 = 18.2 becomes 18.
    return scaled > 0.0 ? static_cast<std::uint8_t>(std::lround(std::min(scaled, 255.0))) : 0;
}

CColor ToolkitColor(Rgba color) {
    return {color.red, color.green, color.blue, color.alpha};
}

}  // namespace

CColor ScaleAlpha(const CColor& color, double factor) {
    return WithAlpha(color, ScaleChannel(color.alpha, factor));
}

CColor ScaleColor(const CColor& color, double factor) {
    return {ScaleChannel(color.red, factor), ScaleChannel(color.green, factor),
            ScaleChannel(color.blue, factor), color.alpha};
}

CColor PaletteColor(ThemeColor key) {
    return ToolkitColor(ActivePalette.colors[static_cast<std::size_t>(key)]);
}

CColor KnobRingColor(KnobKind kind) {
    return ToolkitColor(ActivePalette.knobRing[static_cast<std::size_t>(kind)]);
}

CColor KnobDialColor(KnobKind kind) {
    return ToolkitColor(ActivePalette.knobDial[static_cast<std::size_t>(kind)]);
}

}  // namespace kuv::vst3::winui
