#pragma once

#include <cstdint>

namespace kuv {

/// The remainder in 0..divisor-1, for negative values too. `divisor` is positive.
[[nodiscard]] constexpr std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) noexcept {
    const std::int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

/// The quotient rounded down. `divisor` is positive.
[[nodiscard]] constexpr std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) noexcept {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace kuv
