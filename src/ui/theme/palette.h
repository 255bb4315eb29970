#pragma once

#include <array>
#include <cstdint>

#include "ui/theme/theme.h"

namespace kuv::vst3::winui {

/// A colour that needs no toolkit; opaque white unless told otherwise.
struct Rgba {
    std::uint8_t red = 0xFF;
    std::uint8_t green = 0xFF;
    std::uint8_t blue = 0xFF;
    std::uint8_t alpha = 0xFF;

    bool operator==(const Rgba&) const = default;
};

/// A theme as the drawing code reads it.
struct ThemePalette {
    std::array<Rgba, kThemeColorCount> colors;  ///< By `ThemeColor`.
    std::array<Rgba, kKnobKindCount> knobRing;  ///< By `KnobKind`: fills the knob's body.
    std::array<Rgba, kKnobKindCount> knobDial;  ///< By `KnobKind`: fills the knob's pointer.
    double topbarButtonRadius = kDefaultTopbarButtonRadius;
    bool hasBackgroundImage = false;
};

/// Pair numbers out of range resolve to the nearest pair.
[[nodiscard]] ThemePalette ResolveThemePalette(const Theme& theme);

/// The palette that every view reads; it starts as that of the default theme. All editors of the
/// process share it, so each installs its own before it builds, refreshes or draws. User-interface
/// thread only.
extern ThemePalette ActivePalette;

}  // namespace kuv::vst3::winui
