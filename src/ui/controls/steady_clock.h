#pragma once

#include <chrono>

namespace kuv::vst3::winui {

/// Milliseconds of a clock that never goes back.
[[nodiscard]] inline double SteadyClockMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

}  // namespace kuv::vst3::winui
