#pragma once

#include <string_view>

#include "ui/controls/dialog_colors.h"

namespace kuv::vst3::winui {

// The look of the wide dialogs: the two browsers and the waveform dialog.

inline constexpr double kSheetWidthFraction = 0.8;
inline constexpr double kMinSheetHeight = 301.5;
inline constexpr CColor kSheetWell = Rgb(0x0E1013);     ///< Fills the boxes that show a value.
inline constexpr CColor kSheetOutline = Rgb(0x636D78);  ///< Each box gives it its own alpha.
inline constexpr CColor kSheetLitInk = Rgb(0x101012);
inline constexpr CColor kSheetIdleInk = Rgb(0x7F8592);

/// The colour of a button's label or icon.
[[nodiscard]] constexpr CColor SheetInk(bool lit, bool enabled = true) {
    return WithAlpha(lit ? kSheetLitInk : kSheetIdleInk, enabled ? 0xFF : 89);
}

[[nodiscard]] CRect SheetCloseButton(const CRect& panel);

/// The backdrop and the panel with its close button.
void DrawSheetFrame(CDrawContext& context, const CRect& view, const CRect& panel, bool closeHeld);

/// A title that is too wide for its box is shortened.
void DrawSheetTitle(CDrawContext& context, const CRect& box, std::string_view title);

/// A button without its label.
void FillSheetButton(CDrawContext& context, const CRect& rect, bool lit);

}  // namespace kuv::vst3::winui
