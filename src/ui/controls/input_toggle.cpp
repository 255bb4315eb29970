/*
 * Draws a chip with a dot and a label for the current mode. SetMode stores the mode and draw
 * derives everything from it, so a click changes nothing here until SetMode is called. Pressing
 * swaps the outline for a filled frame; the dot and text keep following the mode.
 */
#include "ui/controls/input_toggle.h"

#include <string_view>

#include "ui/controls/dialog_colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kCornerRadius = 1.6;
constexpr double kDotRadius = 3.5;
constexpr double kDotRoom = 13.0;
constexpr double kLetterSpacing = 0.7;

std::string_view ModeLabel(int mode) {
    constexpr std::string_view kLabels[] = {"INPUT OFF", "INPUT ON", "RESAMPLE"};
    // A mode outside the table gets the first label. The signed std::ssize keeps a negative mode
    // from comparing as a huge number.
    return kLabels[mode > 0 && mode < std::ssize(kLabels) ? mode : 0];
}

}  // namespace

InputToggle::InputToggle(const CRect& rect, IControlListener* controlListener, int controlTag)
    : Button(rect, controlListener, controlTag) {}

void InputToggle::SetMode(int mode) {
    SetAndRedraw(*this, mode_, mode);
}

void InputToggle::draw(CDrawContext* context) {
    using enum ThemeColor;
    const DrawScope scope(*context, *this);
    const CRect& view = getViewSize();
    const bool on = mode_ != 0;
    if (IsPressed()) {
        DrawFramedRect(*context, view, kCornerRadius, PaletteColor(ChipBg),
                       ScaleAlpha(DialogColors::accent, 0.8));
    } else {
        StrokeRoundedRect(*context, view, kCornerRadius,
                          PaletteColor(on ? InputChipOn : InputChipBorder), 1.0);
    }

    const std::string_view label = ModeLabel(mode_);
    SetTextStyle(*context, MakeSegoeUiSemiboldFont(8.6),
                 PaletteColor(on ? InputChipTextOn : InputChipTextOff));
    // Spacing is counted once per byte, which equals once per letter as the labels are ASCII:
    // "INPUT OFF" adds 9 * 0.7 = 6.3.
    const double textWidth =
        TextWidth(*context, label) + kLetterSpacing * static_cast<double>(label.size());
    // Dot and text are centred as one group, so the dot shifts with the label's length.
    CRect content = CenteredRect(view.getCenter(), kDotRoom + textWidth, view.getHeight());
    FillCircle(*context, {content.left + kDotRadius, view.getCenter().y}, kDotRadius,
               PaletteColor(on ? InputChipOn : InputChipDot));
    content.left += kDotRoom;
    DrawSpacedTextCentered(*context, label, content, kLetterSpacing);
}

}  // namespace kuv::vst3::winui
