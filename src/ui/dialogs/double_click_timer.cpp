/*
 * Tells whether a click completes a pair by comparing its time with that of the last unpaired
 * click.
 */
#include "ui/dialogs/double_click_timer.h"

#include "ui/controls/steady_clock.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kDoubleClickMs = 350;

}  // namespace

DoubleClickTimer::DoubleClickTimer() : nowMs(SteadyClockMs) {}

bool DoubleClickTimer::IsDoubleClick() {
    const double now = nowMs();
    const bool completesPair = lastClickMs_ && now - *lastClickMs_ < kDoubleClickMs;
    // A completed pair is forgotten, so clicks at 0, 200 and 400 ms give false, true, false.
    lastClickMs_ = completesPair ? std::nullopt : std::optional(now);
    return completesPair;
}

}  // namespace kuv::vst3::winui
