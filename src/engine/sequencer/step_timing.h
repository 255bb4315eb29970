#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/sequencer/lane.h"

namespace kuv {

// Musical time is measured in quarter notes throughout the sequencer.

inline constexpr double kSixteenth = 0.25;
inline constexpr double kDefaultBarLength = 4.0;
/// Two positions this close differ by rounding alone.
inline constexpr double kPositionEpsilon = 1e-9;

/// A step resolution is the code 100 * kind + n, for a step of a 1/n note.
enum class StepKind { Straight, Dotted, Triplet };

inline constexpr int kDefaultResolution = 16;
/// The codes that a document may hold, in the order in which the editor lists them.
inline constexpr std::array kStepResolutions{32,  16,  8,   4,   2,   1,   132, 116, 108,
                                             104, 102, 101, 232, 216, 208, 204, 202, 201};

/// An unknown kind is straight.
[[nodiscard]] constexpr StepKind ResolutionKind(int resolution) noexcept {
    const auto kind = static_cast<StepKind>(resolution / 100);
    return kind == StepKind::Dotted || kind == StepKind::Triplet ? kind : StepKind::Straight;
}

/// The n of a 1/n note; at least 1.
[[nodiscard]] constexpr int ResolutionDivision(int resolution) noexcept {
    return std::max(resolution % 100, 1);
}

/// The length of one step.
[[nodiscard]] constexpr double StepLength(int resolution) noexcept {
    constexpr std::array kWholeNoteOfKind{4.0, 6.0, 8.0 / 3.0};
    return kWholeNoteOfKind[static_cast<int>(ResolutionKind(resolution))] /
           ResolutionDivision(resolution);
}

/// In percent: 50 is straight, and 75 moves an off-beat sixteenth by `kMaxSwingOffset`.
inline constexpr IntRange kSwingRange{50, 75};
inline constexpr double kMaxSwingOffset = 0.125;

/// How late a step is played. `step` counts from position 0 of the host's timeline. Only straight
/// steps on the second sixteenth of an eighth note swing.
[[nodiscard]] double SwingOffset(std::int64_t step, int resolution, int swingPercent) noexcept;

/// floor(position / length): the number of the step or bar that holds `position`. Results too
/// large to count in a double, and NaN, are held within a range that is safe to add and subtract.
[[nodiscard]] std::int64_t GridIndex(double position, double length) noexcept;

/// The bar, counted from the pattern start, in which a track's `step`th step lies.
[[nodiscard]] std::int64_t BarOfStep(std::int64_t step, double stepLength,
                                     double barLength) noexcept;

/// The launch grid in sixteenths, for a launch resolution of 1 (four quarters), 4, 8 or 16.
[[nodiscard]] constexpr int LaunchGridSixteenths(int launchResolution) noexcept {
    return std::max(16 / std::max(launchResolution, 1), 1);
}

/// The first point of the launch grid after the sixteenth that is playing at `position`. The grid
/// counts from position 0, whatever the host's bars are.
[[nodiscard]] double NextLaunchPosition(double position, int launchResolution) noexcept;

}  // namespace kuv
