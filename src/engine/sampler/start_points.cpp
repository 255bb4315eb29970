/*
 * Turns a slot's per-mille points and frame offsets into positions within the sample, then fits
 * the crossfade if the loop has any length. The result depends on the parameters alone, so it can
 * be worked out anew for each block.
 */
#include "engine/sampler/start_points.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/sampler/value_curves.h"

namespace kuv {
namespace {

double PointPosition(const SlotParamRecord& params, int perMille, int offsetFrames) {
    constexpr double kPerMille = 0.001;
    const double first = params.sample_start_smpl;
    const double last = params.sample_end_smpl;
    // In a range of 1000 to 5000, 250 per mille with an offset of -20 gives 1000 + 1000 - 20 =
    // 1980. If the range is the wrong way round, the result is `last`.
    const double position =
        std::round(perMille * kPerMille * (last - first)) + first + offsetFrames;
    // A pad also plays a slot whose playable range is the wrong way round, so no `std::clamp`.
    return std::min(std::max(position, first), last);
}

/// A crossfade needs material from outside the loop, and is shortened to what there is.
void FitCrossfade(StartPoints& points, const SlotParamRecord& params) {
    // The percentage applies to the whole way from start to end, not to the loop. With start 0,
    // end 1000, loop point 600 and 50 %, 500 frames are cut to 200, half the loop.
    const double wanted =
        std::min(std::abs(points.end - points.start) * params.loop_crossfade_perc * kPercent,
                 points.LoopLength() / 2.0);
    // Room reaches to the ends of the sample itself, so a fade may use material outside the
    // playable range.
    double roomBefore = points.loopStart;
    double roomAfter = params.sample_length_smpl - points.loopEnd;
    if (points.loopMode == LoopMode::Alternate) {
        points.crossfadeAtLoopStart = std::min(roomBefore, wanted);
        points.crossfadeAtLoopEnd = std::min(roomAfter, wanted);
        return;
    }
    if (points.IsReversed()) {
        // Played backwards, the loop is entered from its higher end, so what precedes it lies
        // after `loopEnd`.
        std::swap(roomBefore, roomAfter);
    }
    // With 200 wanted, 50 before and 120 after, the fade moves to the far side and lasts 120
    // frames.
    points.crossfadeOnFarSide = roomBefore < wanted && roomAfter > roomBefore;
    points.crossfade = std::min(wanted, points.crossfadeOnFarSide ? roomAfter : roomBefore);
}

}  // namespace

StartPoints VoiceStartPoints(const SlotParamRecord& params) noexcept {
    const double end = PointPosition(params, params.sample_end_pm, params.sample_end_offset_smpl);
    const double loop =
        PointPosition(params, params.sample_loop_pm, params.sample_loop_offset_smpl);
    StartPoints points{
        .start = PointPosition(params, params.sample_start_pm, params.sample_start_offset_smpl),
        .end = end,
        .loopMode = params.loop_mode,
        .loopStart = std::min(loop, end),
        .loopEnd = std::max(loop, end)};
    if (points.Loops()) {
        FitCrossfade(points, params);
    }
    return points;
}

}  // namespace kuv
