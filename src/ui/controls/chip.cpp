/*
 * Draws a text button in layers and decides how a press is used. Setters store one piece of the
 * look and request a redraw, and `draw` then paints body, texts and marks from that state. Pointer
 * events go to `onDrag` when it is set, otherwise to the `Button` base, which calls `OnClick`
 * after a release inside. The control's value holds the on state of a toggle, while a push chip
 * only pulses it.
 */
#include "ui/controls/chip.h"

#include <vstgui/lib/cdrawcontext.h>

#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kDisabledOpacity = 0.42;
constexpr double kDimmedOpacity = 0.45;
// The gap grows with the font: 6 at size 13, about 3.6 at size 7.9.
constexpr double kSubTextGapPerFontSize = 6.0 / 13.0;

}  // namespace

Chip::Chip(const CRect& rect, IControlListener* controlListener, int controlTag, std::string text,
           const ChipStyle& style, bool toggle)
    : Button(rect, controlListener, controlTag),
      text_(std::move(text)),
      style_(style),
      toggle_(toggle) {}

void Chip::SetText(std::string text) {
    SetAndRedraw(*this, text_, std::move(text));
}

void Chip::SetLit(bool lit) {
    // Sets the value without `valueChanged`, so showing a state from outside does not report back
    // to the listener.
    if (const float shown = lit ? 1.0F : 0.0F; getValue() != shown) {
        setValue(shown);
        invalid();
    }
}

void Chip::SetSubText(std::string text) {
    SetAndRedraw(*this, subText_, std::move(text));
}

void Chip::SetAccentColors(const CColor& normal, const CColor& lit) {
    SetAndRedraw(*this, style_.subText, normal);
    SetAndRedraw(*this, style_.litSubText, lit);
}

void Chip::SetTextColor(const CColor& color) {
    SetAndRedraw(*this, style_.text, color);
}

void Chip::SetBorderColor(const CColor& color) {
    SetAndRedraw(*this, style_.border, color);
}

void Chip::SetEnabled(bool enabled) {
    SetAndRedraw(*this, enabled_, enabled);
}

void Chip::SetDimmed(bool dimmed) {
    SetAndRedraw(*this, dimmed_, dimmed);
}

void Chip::SetProgress(double progress) {
    SetAndRedraw(*this, progress_, progress);
}

void Chip::SetTopMarker(const CColor& color) {
    SetAndRedraw(*this, topMarker_, color);
}

void Chip::SetBottomMarker(const CColor& color) {
    SetAndRedraw(*this, bottomMarker_, color);
}

void Chip::draw(CDrawContext* context) {
    // The disabled opacity replaces the dimmed one; the two are not multiplied.
    const DrawScope scope(*context, *this,
                          !enabled_ ? kDisabledOpacity
                          : dimmed_ ? kDimmedOpacity
                                    : 1.0);
    DrawBody(*context);
    DrawTexts(*context);
    DrawMarks(*context);
}

CMouseEventResult Chip::onMouseDown(CPoint& where, const CButtonState& buttons) {
    // Returning here leaves the pressed state unset, so the release that follows finds nothing
    // pressed and makes no click. A disabled chip falls through to `Button`, which refuses the
    // press through `TakesPresses`.
    if (onDrag && enabled_ && buttons.isLeftButton()) {
        onDrag(where, true);
        return kMouseEventHandled;
    }
    return Button::onMouseDown(where, buttons);
}

CMouseEventResult Chip::onMouseMoved(CPoint& where, const CButtonState& buttons) {
    if (onDrag && buttons.isLeftButton()) {
        onDrag(where, false);
        return kMouseEventHandled;
    }
    return Button::onMouseMoved(where, buttons);
}

void Chip::OnClick() {
    if (toggle_) {
        ChangeValue(IsOn() ? 0 : 1);
    } else {
        Button::OnClick();
    }
}

bool Chip::IsLit() const {
    // The value counts for toggles only, so the short pulse to 1 in `Button::OnClick` never lights
    // a push chip.
    return (toggle_ && IsOn()) || (IsPressed() && style_.litWhilePressed);
}

void Chip::DrawBody(CDrawContext& context) const {
    CRect body = getViewSize();
    body.top += style_.topInset;
    body.right -= style_.rightInset;
    // While progress is shown the body keeps its plain background and border, so the filled part
    // stands out; `DrawTexts` does the opposite and uses the lit text colours.
    const bool lit = IsLit() && !ShowsProgress();
    FillRoundedRect(context, body, style_.cornerRadius,
                    lit ? style_.litBackground : style_.background);
    if (ShowsProgress() && progress_ > 0.0) {
        // Clips the full body shape instead of drawing a narrower one, which keeps the left
        // corners in line with the body and the moving edge straight. A body 80 wide at 0.25 shows
        // 20. The clip ends with this block, before the border is stroked.
        const VSTGUI::ConcatClip clip(context, CRect(body).setWidth(body.getWidth() * progress_));
        FillRoundedRect(context, body, style_.cornerRadius, style_.progress);
    }
    StrokeRoundedRect(context, body, style_.cornerRadius, lit ? style_.litBorder : style_.border,
                      1.0);
}

void Chip::DrawTexts(CDrawContext& context) const {
    const bool lit = IsLit() || ShowsProgress();
    const CColor color = !enabled_ ? DialogColors::disabledText
                         : lit     ? style_.litText
                                   : style_.text;
    const Font font = style_.bold ? MakeSegoeUiBoldFont(style_.fontSize)
                                  : MakeSegoeUiSemiboldFont(style_.fontSize);
    // Measured from the whole view, not from the inset body, so `topInset` and `rightInset` do not
    // move the text.
    CRect room = CRect(getViewSize()).inset(style_.textInset, 0);
    if (style_.align == kCenterText && subText_.empty()) {
        DrawLabelText(context, text_, room, font, color, style_.letterSpacing);
        return;
    }
    // Must come before the two calls below: they take no font and work with the one set in the
    // context.
    SetTextStyle(context, font, color);
    DrawSpacedText(context, text_, room, style_.letterSpacing, style_.align);
    if (!subText_.empty()) {
        // The offset counts from the left edge of the room, which fits a first text that is
        // aligned left.
        room.left += SpacedTextWidth(context, text_, style_.letterSpacing) +
                     style_.fontSize * kSubTextGapPerFontSize;
        DrawLabelText(context, subText_, room, MakeSegoeUiSemiboldFont(style_.subTextSize),
                      lit ? style_.litSubText : style_.subText, 0.0, kLeftText);
    }
}

void Chip::DrawMarks(CDrawContext& context) const {
    const CRect& view = getViewSize();
    if (style_.chevron) {
        const CPoint tip(view.right - style_.textInset - 5.4, view.getCenter().y + 1.7);
        DrawDownChevron(context, tip, 3.4, PaletteColor(ThemeColor::StepsMuted), 1.4);
    }
    // Both markers are drawn each time; with `kNoColor` the fill has alpha 0 and leaves no trace.
    FillRect(context, {view.left + 1, view.top, view.right - 1, view.top + 1}, topMarker_);
    FillRect(context, {view.left + 3, view.bottom - 1, view.right - 3, view.bottom}, bottomMarker_);
}

}  // namespace kuv::vst3::winui
