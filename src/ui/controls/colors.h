#pragma once

#include <cstdint>

#include "ui/controls/toolkit.h"
#include "ui/theme/theme_keys.h"

namespace kuv::vst3::winui {

/// The colour 0xRRGGBB.
[[nodiscard]] constexpr CColor Rgb(std::uint32_t rgb, std::uint8_t alpha = 0xFF) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
}

[[nodiscard]] constexpr CColor WithAlpha(const CColor& color, std::uint8_t alpha) {
    return {color.red, color.green, color.blue, alpha};
}

/// Draws nothing.
inline constexpr CColor kNoColor = Rgb(0xFFFFFF, 0);

/// The colour with its alpha multiplied, rounded and clamped; a factor that is no number gives 0.
[[nodiscard]] CColor ScaleAlpha(const CColor& color, double factor);

/// The colour with red, green and blue multiplied, rounded and clamped.
[[nodiscard]] CColor ScaleColor(const CColor& color, double factor);

/// A colour of `ActivePalette`.
[[nodiscard]] CColor PaletteColor(ThemeColor key);

/// The colour of a knob's body in `ActivePalette`.
[[nodiscard]] CColor KnobRingColor(KnobKind kind);

/// The colour of a knob's pointer in `ActivePalette`.
[[nodiscard]] CColor KnobDialColor(KnobKind kind);

}  // namespace kuv::vst3::winui
