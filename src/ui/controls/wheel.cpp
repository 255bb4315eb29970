/*
 * Turns wheel events into whole steps of a value. The vertical delta becomes notches, these are
 * scaled to the value's range, and what is too small for a step goes back to the caller's carry,
 * so that slow scrolling adds up over several events.
 */
#include "ui/controls/wheel.h"

#include <cmath>

#include <vstgui/lib/events.h>

namespace kuv::vst3::winui {
namespace {

constexpr double kPreciseDeltasPerNotch = 3.0;
constexpr double kNotchesPerRange = 48.0;
constexpr double kFineNotchesPerRange = 144.0;

}  // namespace

double WheelNotches(const MouseWheelEvent& event) {
    // On Windows the toolkit flags everything but one notch up as precise, one notch down too.
    const bool precise = (event.flags & MouseWheelEvent::PreciseDeltas) != 0 &&
                         event.deltaY != std::trunc(event.deltaY);
    // A flagged delta of 1.5 is half a notch, but a flagged -1 is whole and stays a full notch.
    return precise ? event.deltaY / kPreciseDeltasPerNotch : event.deltaY;
}

int AccumulateWheelSteps(double notches, int range, bool fine, double& carry) {
    if (range < 1) {
        return 0;
    }
    // With a range of 24 one notch gives 0.5: no step yet, and a carry of 0.5. The next notch
    // makes 1.0, one step. Truncation works towards zero, so the carry keeps the direction of the
    // scroll.
    const double steps = range * notches / (fine ? kFineNotchesPerRange : kNotchesPerRange) + carry;
    const double whole = std::trunc(steps);
    carry = steps - whole;
    return static_cast<int>(whole);
}

int WheelSteps(const MouseWheelEvent& event, int range, double& carry) {
    const bool fine = event.modifiers.has(VSTGUI::ModifierKey::Shift);
    return AccumulateWheelSteps(WheelNotches(event), range, fine, carry);
}

}  // namespace kuv::vst3::winui
