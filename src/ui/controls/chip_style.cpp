/*
 * Builds ready-made chip looks by naming only the fields that differ; the rest take the defaults
 * in `ChipStyle`. Palette colours are read during the call, so a style made earlier keeps its old
 * colours after a palette change.
 */
#include "ui/controls/chip_style.h"

namespace kuv::vst3::winui {

ChipStyle ActionChipStyle(const CColor& background, const CColor& border, const CColor& text) {
    // Designated initialisers must follow the order in which `ChipStyle` declares its fields.
    return {.cornerRadius = 2.4, .background = background, .border = border, .text = text};
}

ChipStyle CompactChipStyle() {
    return {.cornerRadius = 1.8,
            .fontSize = 7.2,
            .letterSpacing = 0.7,
            .bold = false,
            .background = PaletteColor(ThemeColor::ChipBg),
            .border = PaletteColor(ThemeColor::ChipBorder),
            .text = PaletteColor(ThemeColor::ChipText)};
}

ChipStyle EditChipStyle() {
    return {.cornerRadius = 1.6, .text = ScaleAlpha(PaletteColor(ThemeColor::ButtonText), 0.95)};
}

ChipStyle LoopChipStyle() {
    return {.cornerRadius = 1.6,
            .fontSize = 8.9,
            .letterSpacing = 0.0,
            .background = PaletteColor(ThemeColor::ChipBg),
            .text = PaletteColor(ThemeColor::LoopChipText)};
}

ChipStyle ToggleChipStyle(const CColor& litBackground) {
    // The lit text and border stay at their defaults, whatever background is passed.
    return {.fontSize = 8.4, .letterSpacing = 0.7, .litBackground = litBackground};
}

}  // namespace kuv::vst3::winui
