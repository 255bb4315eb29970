#pragma once

#include <cstdint>

namespace kuv {

/// The order in which a pattern walks through its lanes.
enum class Direction {
    Forward,
    Backward,
    PingPong,     ///< There and back, playing each end once.
    PingPong2,    ///< There and back, playing each end twice.
    Random,       ///< May repeat some steps and skip others.
    SmartRandom,  ///< Every step once per pass, shuffled anew each time.
};

inline constexpr int kDirectionCount = 6;

/// The index, below `length`, that a lane plays at its `step`th step; `step` may be negative.
/// `length` is clamped to 1..64, and an unknown direction runs forward. The random orders depend
/// on the arguments alone, so a song sounds the same every time and the editor can follow it.
[[nodiscard]] int StepIndexForDirection(std::int64_t step, int length, Direction direction,
                                        int track) noexcept;

}  // namespace kuv
