/*
 * Turns a theme's packed colours into the split form that drawing reads, and holds the
 * process-wide palette, which is resolved from the default theme at start-up.
 */
#include "ui/theme/palette.h"

#include <algorithm>

namespace kuv::vst3::winui {
namespace {

// The highest byte is red: 0x11223344 gives red 0x11, green 0x22, blue 0x33 and alpha 0x44.
Rgba SplitRgba(std::uint32_t rgba) {
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
}

Rgba SplitOpaqueRgb(std::uint32_t rgb) {
    return SplitRgba(rgb << 8 | 0xFF);
}

ThemePalette InitActivePalette() {
    return ResolveThemePalette(MakeDefaultTheme());
}

}  // namespace

ThemePalette ActivePalette = InitActivePalette();

ThemePalette ResolveThemePalette(const Theme& theme) {
    ThemePalette palette;
    std::ranges::transform(theme.colors, palette.colors.begin(), SplitRgba);
    for (std::size_t kind = 0; kind < kKnobKindCount; ++kind) {
        // Pairs count from 1 and the arrays from 0: pair 3 reads index 2, and a 0 is raised to 1
        // and reads index 0.
        const int pair = std::clamp(theme.knobColorIndex[kind], 1, kKnobPairCount) - 1;
        palette.knobRing[kind] = SplitOpaqueRgb(theme.color[pair]);
        palette.knobDial[kind] = SplitOpaqueRgb(theme.dial[pair]);
    }
    palette.topbarButtonRadius = theme.topbarButtonRadius;
    palette.hasBackgroundImage = theme.image.has_value();
    return palette;
}

}  // namespace kuv::vst3::winui
