/*
 * Builds the default theme from fixed pair colours and the key tables, and compares themes by the
 * fields that affect their look.
 */
#include "ui/theme/theme.h"

#include <algorithm>

namespace kuv::vst3::winui {

Theme MakeDefaultTheme() {
    Theme theme;
    theme.name = "Default";
    theme.color = {0xE0A15E, 0xBCB6A3, 0x8C79A7, 0x6E7179, 0x64A5B6,
                   0x429984, 0x8DCFD8, 0xC96B6B, 0xD4C26A, 0xE8E6DF};
    theme.dial.fill(0x101012);
    // Defaults are copied by position, so the key tables must keep the order in which the theme's
    // arrays are indexed.
    std::ranges::transform(ThemeKnobKeys, theme.knobColorIndex.begin(), &ThemeKnobKey::defaultPair);
    std::ranges::transform(ThemeColorKeys, theme.colors.begin(), &ThemeColorKey::defaultColor);
    return theme;
}

bool ThemesEqual(const Theme& a, const Theme& b) {
    return a.color == b.color && a.dial == b.dial && a.knobColorIndex == b.knobColorIndex &&
           a.colors == b.colors && a.topbarButtonRadius == b.topbarButtonRadius &&
           a.image == b.image;
}

}  // namespace kuv::vst3::winui
