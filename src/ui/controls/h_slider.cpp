/*
 * Draws a horizontal slider and sets its value straight from the pointer's x, so a press jumps to
 * that place and a drag carries on from it. The view is taller than the track: the constructor
 * adds room for a ruler below, and `Track` takes the same amount off before drawing. The handle
 * and the modulation bar share one mapping from value to position.
 */
#include "ui/controls/h_slider.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/colors.h"
#include "ui/controls/drag_control.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"

namespace kuv::vst3::winui {
namespace {

constexpr int kMaxValue = 1000;
constexpr double kRulerRoom = 8.98;
constexpr double kCornerRadius = 1.0;
constexpr CPoint kHandleSize{20.8, 8.0};
constexpr CPoint kLedSize{5.2, 6.0};

void DrawTrack(CDrawContext& context, const CRect& track) {
    DrawFramedRect(context, track, kCornerRadius, PaletteColor(ThemeColor::SliderTrack),
                   PaletteColor(ThemeColor::SliderTrackBorder));
    FillRect(context, CenteredRect(track.getCenter(), track.getWidth(), 1.0),
             PaletteColor(ThemeColor::SliderTrackLine));
}

void DrawRuler(CDrawContext& context, const CRect& track) {
    constexpr int kIntervals = 20;
    // A track narrower than the ruler's side margins would give a negative width and reverse the
    // ticks.
    const double width = std::max(track.getWidth() - 6.78, 0.0);
    const double top = track.bottom + 2.59;
    // Twenty intervals need 21 ticks, so the end is included; even ticks are long, which puts a
    // long one at both ends.
    for (int tick = 0; tick <= kIntervals; ++tick) {
        const bool isLong = tick % 2 == 0;
        const double x = track.left + 3.4 + width * tick / kIntervals;
        DrawLine(context, {x, top}, {x, top + (isLong ? 6.39 : 3.5145)},
                 ScaleAlpha(PaletteColor(ThemeColor::SliderRuler), isLong ? 0.35 : 0.16));
    }
}

CPoint HandleCenter(const CRect& track, int value) {
    // The handle's centre stays half a handle inside each end. A track 120.8 wide leaves 100 of
    // travel, so value 500 lies at 10.4 + 50 = 60.4, the middle.
    const double travel = std::max(track.getWidth() - kHandleSize.x, 0.0);
    return {track.left + kHandleSize.x / 2 + travel * std::clamp(value, 0, kMaxValue) / kMaxValue,
            track.getCenter().y};
}

}  // namespace

HSlider::HSlider(const CRect& track, IControlListener* controlListener, int controlTag)
    : Control({track.left, track.top, track.right, track.bottom + kRulerRoom}, controlListener,
              controlTag) {
    // The minimum stays at the toolkit's default of 0.
    setMax(kMaxValue);
}

void HSlider::SetDimmed(bool dimmed) {
    SetAndRedraw(*this, dimmed_, dimmed);
}

void HSlider::SetModulation(int offset) {
    SetAndRedraw(*this, modulation_, offset);
}

CRect HSlider::Track() const {
    // Resizes a copy, so the view's own size is untouched.
    return CRect(getViewSize()).setHeight(getHeight() - kRulerRoom);
}

void HSlider::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this, dimmed_ ? 0.7 : 1.0);
    const CRect track = Track();
    DrawTrack(*context, track);
    DrawRuler(*context, track);

    const CPoint handle = HandleCenter(track, IntValue());
    if (modulation_ != 0) {
        // Ordering the two ends lets a negative offset draw to the left. The braces matter: that
        // overload returns copies, whereas the one taking two references would leave one pointing
        // into a destroyed temporary. Value 900 with offset 300 ends at the position for 1000,
        // since the mapping clamps.
        const auto [left, right] =
            std::minmax({handle.x, HandleCenter(track, IntValue() + modulation_).x});
        FillRoundedRect(*context, {left, handle.y - 1, right, handle.y + 1}, kCornerRadius,
                        PaletteColor(ThemeColor::KnobModulation));
    }
    // Drawn after the bar, so that the handle covers the end of it.
    DrawFramedRect(*context, CenteredRect(handle, kHandleSize.x, kHandleSize.y), kCornerRadius,
                   PaletteColor(ThemeColor::SliderHandle),
                   PaletteColor(ThemeColor::SliderHandleBorder));
    FillRoundedRect(*context, CenteredRect(handle, kLedSize.x, kLedSize.y), kCornerRadius,
                    ScaleAlpha(PaletteColor(ThemeColor::SliderLed), dimmed_ ? 0.3 : 1.0));
}

CMouseEventResult HSlider::onMouseDown(CPoint& where, const CButtonState& buttons) {
    return onMouseMoved(where, buttons);
}

CMouseEventResult HSlider::onMouseMoved(CPoint& where, const CButtonState& buttons) {
    if (!buttons.isLeftButton()) {
        return kMouseEventNotHandled;
    }
    // The lower limit of 1 avoids dividing by zero in a view without width. In a view 200 wide, a
    // pointer 50 from the left gives 0.25 and so 250.
    const double part = (where.x - getViewSize().left) / std::max(getWidth(), 1.0);
    // Clamping holds the value at 0 or 1000 when a drag leaves the view.
    ChangeValue(static_cast<int>(std::lround(std::clamp(part, 0.0, 1.0) * kMaxValue)));
    return kMouseEventHandled;
}

void HSlider::onMouseWheelEvent(MouseWheelEvent& event) {
    StepValueByWheel(*this, event, wheelCarry_);
}

}  // namespace kuv::vst3::winui
