#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kuv {

/// The values that an integer setting may take, both ends included.
struct IntRange {
    std::int32_t min = 0;
    std::int32_t max = 0;

    [[nodiscard]] constexpr bool Contains(std::int32_t value) const noexcept {
        return value >= min && value <= max;
    }
    [[nodiscard]] constexpr std::int32_t Clamp(std::int32_t value) const noexcept {
        return std::clamp(value, min, max);
    }
    /// The number of steps from `min` to `max`.
    [[nodiscard]] constexpr std::int32_t Steps() const noexcept { return max - min; }

    bool operator==(const IntRange&) const = default;
};

inline constexpr IntRange kAnyValue{std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};
inline constexpr IntRange kPercentRange{0, 100};
inline constexpr IntRange kPerMilleRange{0, 1000};
inline constexpr int kPerMillePerPercent = 10;

}  // namespace kuv
