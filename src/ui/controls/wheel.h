#pragma once

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// How far the event scrolls vertically, in notches of a wheel; up is positive. A touchpad's
/// precise deltas count a third.
[[nodiscard]] double WheelNotches(const MouseWheelEvent& event);

/// The whole steps by which `notches` move a value that spans `range` steps: 48 notches cover the
/// range, or 144 when `fine`. The fraction left over is kept in `carry` for the next event.
[[nodiscard]] int AccumulateWheelSteps(double notches, int range, bool fine, double& carry);

/// `AccumulateWheelSteps` for one event; Shift makes it fine.
[[nodiscard]] int WheelSteps(const MouseWheelEvent& event, int range, double& carry);

}  // namespace kuv::vst3::winui
