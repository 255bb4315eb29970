/*
 * Converts between step counts and positions in quarter notes: swing delay, grid index, bar number
 * and next launch point. The functions keep no state, and the bar and launch calculations both go
 * through GridIndex, which bounds extreme quotients.
 */
#include "engine/sequencer/step_timing.h"

#include <cmath>

#include "engine/sequencer/floor_division.h"

namespace kuv {
namespace {

constexpr int kThirtySecondsPerWhole = 32;
constexpr int kThirtySecondsPerEighth = 4;
constexpr int kThirtySecondsPerSixteenth = 2;
constexpr double kSwingOffsetPerPercent = 0.005;

}  // namespace

double SwingOffset(std::int64_t step, int resolution, int swingPercent) noexcept {
    if (swingPercent <= kSwingRange.min || ResolutionKind(resolution) != StepKind::Straight) {
        return 0.0;
    }
    const int division = ResolutionDivision(resolution);
    if (kThirtySecondsPerWhole % division != 0) {
        return 0.0;
    }
    // Sixteenth step 1 lies at 2 thirty-seconds and swings; step 2 lies at 4 and does not.
    const std::int64_t thirtySeconds = kThirtySecondsPerWhole / division * step;
    if (FloorMod(thirtySeconds, kThirtySecondsPerEighth) != kThirtySecondsPerSixteenth) {
        return 0.0;
    }
    return (kSwingRange.Clamp(swingPercent) - kSwingRange.min) * kSwingOffsetPerPercent;
}

std::int64_t GridIndex(double position, double length) noexcept {
    constexpr double kLimit = 0x1p53;
    const double index = std::floor(position / length);
    // NaN fails the comparison and becomes kLimit. Converting it unbounded would be undefined
    // behaviour.
    return static_cast<std::int64_t>(index < kLimit ? std::max(index, -kLimit) : kLimit);
}

std::int64_t BarOfStep(std::int64_t step, double stepLength, double barLength) noexcept {
    const double bar = barLength > 0.0 ? barLength : kDefaultBarLength;
    const double bars = static_cast<double>(step) * stepLength / bar;
    // Without the epsilon, a step that rounds to just below a bar line would count to the bar
    // before.
    return GridIndex(bars + kPositionEpsilon, 1.0);
}

double NextLaunchPosition(double position, int launchResolution) noexcept {
    const int grid = LaunchGridSixteenths(launchResolution);
    // With a grid of 4, position 1.3 lies in sixteenth 5 and gives 8, which is 2.0 quarters.
    const std::int64_t sixteenth = (FloorDiv(GridIndex(position, kSixteenth), grid) + 1) * grid;
    return static_cast<double>(sixteenth) * kSixteenth;
}

}  // namespace kuv
