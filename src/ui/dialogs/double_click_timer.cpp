#include "ui/dialogs/double_click_timer.h"

#include <chrono>

namespace kuv::vst3::winui {
namespace {

constexpr double kDoubleClickMs = 350;

double SteadyClockMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

}  // namespace

DoubleClickTimer::DoubleClickTimer() : nowMs(SteadyClockMs) {}

bool DoubleClickTimer::IsDoubleClick() {
    const double now = nowMs();
    const bool completesPair = lastClickMs_ && now - *lastClickMs_ < kDoubleClickMs;
    lastClickMs_ = completesPair ? std::nullopt : std::optional(now);
    return completesPair;
}

}  // namespace kuv::vst3::winui
