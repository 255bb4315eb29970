#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

// The functions that are needed at every frame, as Taylor series: unlike calls into the maths
// library they can be vectorised, and they cost the same on every platform.

namespace kuv {
namespace series {

/// The coefficient of x to this power in e^(scale x).
constexpr double Term(double scale, std::size_t power) {
    return power == 0 ? 1.0 : Term(scale, power - 1) * scale / static_cast<double>(power);
}

/// Horner's scheme; the lowest power comes first.
template <std::size_t Count, std::size_t Power = 0>
constexpr double Polynomial(const std::array<double, Count>& coefficients, double x) {
    if constexpr (Power + 1 == Count) {
        return coefficients[Power];
    } else {
        return coefficients[Power] + x * Polynomial<Count, Power + 1>(coefficients, x);
    }
}

template <std::size_t Count, typename Coefficient>
constexpr std::array<double, Count> Table(Coefficient coefficientOf) {
    std::array<double, Count> table{};
    for (std::size_t index = 0; index < Count; ++index) {
        table[index] = coefficientOf(index);
    }
    return table;
}

inline constexpr auto kSine = Table<10>([](std::size_t index) {
    return (index % 2 == 0 ? 1.0 : -1.0) * Term(2.0 * std::numbers::pi, 2 * index + 1);
});
inline constexpr auto kSemitone =
    Table<9>([](std::size_t index) { return Term(std::numbers::ln2 / 12.0, index); });

}  // namespace series

/// sin(2 pi turns), within 1e-15.
[[nodiscard]] inline double SineOfTurns(double turns) noexcept {
    // A double of this size has no room for a fraction.
    constexpr double kRounder = 0x1.8p52;
    const double centred = turns - ((turns + kRounder) - kRounder);
    const double folded = std::copysign(0.25 - std::abs(0.25 - std::abs(centred)), centred);
    return folded * series::Polynomial(series::kSine, folded * folded);
}

/// 2^(semitones / 12), within 1e-15 from -1 to 1 semitone.
[[nodiscard]] inline double SmallPitchFactor(double semitones) noexcept {
    return series::Polynomial(series::kSemitone, semitones);
}

}  // namespace kuv
