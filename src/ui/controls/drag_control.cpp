/*
 * Turns vertical mouse drags and wheel events into whole-number changes of a control's value, and
 * maps that value to the angle of a knob pointer. A left press stores the pointer height and the
 * value at that moment; a move computes the new value from that stored pair and not from the
 * previous move, so rounding errors do not add up.
 */
#include "ui/controls/drag_control.h"

#include <algorithm>
#include <cmath>

#include <vstgui/lib/cdrawcontext.h>
#include <vstgui/lib/events.h>

#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"
#include "ui/controls/wheel.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kTravelPerRange = 240.0;
constexpr double kDisabledOpacity = 0.35;

}  // namespace

void StepValueByWheel(Control& control, MouseWheelEvent& event, double& carry) {
    // An event with no vertical part stays unconsumed, so others can still handle it.
    if (event.deltaY != 0.0) {
        event.consumed = true;
        const auto range = static_cast<int>(std::lround(control.getRange()));
        control.ChangeValue(control.IntValue() + WheelSteps(event, range, carry));
    }
}

DragControl::DragControl(const CRect& rect, IControlListener* controlListener, int controlTag,
                         int min, int max)
    : Control(rect, controlListener, controlTag) {
    // The limits must not cross while they are set one after the other.
    setMin(static_cast<float>(std::min(min, 0)));
    // With limits 20 to 50, the minimum is 0 while the maximum rises to 50, and only then becomes
    // 20.
    setMax(static_cast<float>(max));
    setMin(static_cast<float>(min));
    setValue(getMin());
}

void DragControl::SetDisabled(bool disabled) {
    SetAndRedraw(*this, disabled_, disabled);
}

CMouseEventResult DragControl::onMouseDown(CPoint& where, const CButtonState& buttons) {
    if (!buttons.isLeftButton() || disabled_) {
        return kMouseEventNotHandled;
    }
    // The reset comes before the start value is read, so a drag that goes on from the double click
    // begins at the restored value.
    if (buttons.isDoubleClick() && defaultValue_) {
        ChangeValue(*defaultValue_);
    }
    dragStartY_ = where.y;
    dragStartValue_ = IntValue();
    return kMouseEventHandled;
}

CMouseEventResult DragControl::onMouseMoved(CPoint& where, const CButtonState& buttons) {
    if (!buttons.isLeftButton() || disabled_) {
        return kMouseEventNotHandled;
    }
    // Screen y grows downwards, so start minus current is positive when the pointer rises.
    ChangeValue(DraggedValue(dragStartValue_, dragStartY_ - where.y));
    return kMouseEventHandled;
}

CMouseEventResult DragControl::onMouseUp(CPoint&, const CButtonState&) {
    return kMouseEventHandled;
}

void DragControl::onMouseWheelEvent(MouseWheelEvent& event) {
    if (!disabled_) {
        StepValueByWheel(*this, event, wheelCarry_);
    }
}

int DragControl::DraggedValue(int startValue, double travel) const {
    // With a range of 100, a rise of 60 units adds 60 / 240 * 100 = 25.
    return startValue + static_cast<int>(std::lround(travel / kTravelPerRange * getRange()));
}

double DragControl::Opacity() const {
    return disabled_ ? kDisabledOpacity : 1.0;
}

double DragControl::KnobAngle(int forValue) const {
    const double range = getRange();
    // An empty range would divide by zero, so it counts as the lowest position, -140 degrees.
    // Halfway gives 0, and three quarters gives 70.
    const double part =
        range > 0.0 ? std::clamp((forValue - double{getMin()}) / range, 0.0, 1.0) : 0.0;
    return (2 * part - 1) * kKnobSwingDegrees;
}

void DragControl::DrawPointer(CDrawContext& context, const CPoint& center, const CRect& upright,
                              const CColor& color) const {
    const CDrawContext::Transform turn(
        context, VSTGUI::CGraphicsTransform().rotate(KnobAngle(IntValue()), center));
    FillRoundedRect(context, upright, 1.0, color);
}

}  // namespace kuv::vst3::winui
