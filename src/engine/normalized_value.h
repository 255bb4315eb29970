#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace kuv {

/// Spreads a host's value over 0..`max`, to the nearest integer. The value is clamped to 0..1
/// first, and NaN counts as 0.
template <std::integral Integer>
[[nodiscard]] Integer ScaleNormalized(double value, Integer max) noexcept {
    // `long` has too few bits for a pitch bend on Windows.
    return static_cast<Integer>(value > 0.0 ? std::llround(std::min(value, 1.0) * max) : 0);
}

}  // namespace kuv
