/*
 * Draws a labelled pad whose colours are fixed at construction and whose look follows three
 * independent flags. Each setter redraws the pad, and draw combines the flags with the pressed
 * state from the base class. Selecting changes border and text, while disabling and dimming change
 * only the opacity.
 */
#include "ui/controls/pad_button.h"

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {

PadButton::PadButton(const CRect& rect, IControlListener* controlListener, int controlTag,
                     std::string label, const CColor& fill, const CColor& border,
                     const CColor& activeBorder)
    : HoldableButton(rect, controlListener, controlTag),
      label_(std::move(label)),
      fill_(fill),
      border_(border),
      activeBorder_(activeBorder) {}

void PadButton::SetSelected(bool selected) {
    SetAndRedraw(*this, selected_, selected);
}

void PadButton::SetDisabled(bool disabled) {
    SetAndRedraw(*this, disabled_, disabled);
}

void PadButton::SetDimmed(bool dimmed) {
    SetAndRedraw(*this, dimmed_, dimmed);
}

void PadButton::draw(CDrawContext* context) {
    constexpr double kDisabledOpacity = 0.38;
    constexpr double kDimmedOpacity = 0.46;
    // Disabled wins over dimmed: a pad with both flags is drawn at 0.38, not at the product of the
    // two.
    const DrawScope scope(*context, *this,
                          disabled_ ? kDisabledOpacity
                          : dimmed_ ? kDimmedOpacity
                                    : 1.0);
    // A press lights the border only; the text changes colour with the selection alone.
    DrawFramedRect(*context, getViewSize(), 3.2, fill_,
                   selected_ || IsPressed() ? activeBorder_ : border_);
    DrawLabelText(
        *context, label_, getViewSize(), MakeSegoeUiSemiboldFont(10),
        PaletteColor(selected_ ? ThemeColor::SlotPadTextActive : ThemeColor::SlotPadText));
}

}  // namespace kuv::vst3::winui
