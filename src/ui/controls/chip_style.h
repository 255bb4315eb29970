#pragma once

#include "ui/controls/dialog_colors.h"

namespace kuv::vst3::winui {

/// The look of a `Chip`. It takes its colours from `ActivePalette` when it is made.
struct ChipStyle {
    double cornerRadius = 2.0;
    double fontSize = 7.9;
    double letterSpacing = 0.6;
    bool bold = true;  ///< Else semibold.
    CColor background = PaletteColor(ThemeColor::ButtonBg);
    CColor border = PaletteColor(ThemeColor::ButtonBorder);
    CColor text = PaletteColor(ThemeColor::ButtonText);
    CColor litBackground = PaletteColor(ThemeColor::ButtonBg);
    CColor litBorder = DialogColors::litBorder;
    CColor litText = PaletteColor(ThemeColor::ButtonActiveText);
    CColor progress = ScaleAlpha(DialogColors::accent, 0.7);
    CHoriTxtAlign align = kCenterText;
    double textInset = 0.0;  ///< The margin to the left and right of the text.
    bool chevron = false;    ///< Marks a chip that opens a menu.
    double topInset = 0.0;   ///< Shrinks the body, but not the room of the text.
    double rightInset = 0.0;
    bool litWhilePressed = true;
    double subTextSize = 8.8;
    CColor subText = PaletteColor(ThemeColor::StepsMuted);
    CColor litSubText = PaletteColor(ThemeColor::StepsMuted);
};

[[nodiscard]] ChipStyle ActionChipStyle(const CColor& background, const CColor& border,
                                        const CColor& text);
[[nodiscard]] ChipStyle CompactChipStyle();
[[nodiscard]] ChipStyle EditChipStyle();
[[nodiscard]] ChipStyle LoopChipStyle();
[[nodiscard]] ChipStyle ToggleChipStyle(const CColor& litBackground);

}  // namespace kuv::vst3::winui
