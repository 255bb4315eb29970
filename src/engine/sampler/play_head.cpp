/*
 * Moves a read position through a sample at a varying speed, and loops, turns back or ends at its
 * boundaries. Read alternates between ReadRun, which copies frames up to the next boundary and
 * crossfades them, and CrossBoundary, which places the head for the next run. Position, direction
 * and state carry over between calls, and Follow may change the points in between.
 */
#include "engine/sampler/play_head.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/sampler/chunk.h"
#include "engine/sampler/series.h"

namespace kuv {
namespace {

constexpr double kQuarterTurn = 0.25;
constexpr int kMaxReflections = 8;

/// Every position, NaN too, reads a frame of the sample.
float Tap(std::span<const float> sample, double position) {
    // The position is truncated, so 3.9 reads frame 3. NaN becomes 0 because 0.0 is the first
    // argument of `std::max`. The sample must not be empty, or the index would be -1.
    const auto last = static_cast<double>(std::ssize(sample) - 1);
    return sample[static_cast<std::ptrdiff_t>(std::min(last, std::max(0.0, position)))];
}

}  // namespace

void PlayHead::Start(const FloatSampleBuffer& sample, const StartPoints& points,
                     double position) noexcept {
    sample_ = sample.samples;
    position_ = position;
    // Set before Follow, which would otherwise keep the old direction if the head was last in an
    // alternating loop.
    state_ = State::TowardsEnd;
    Follow(points);
    if (position == points.end) {
        state_ = points.Loops() ? State::InLoop : State::Ended;
    }
}

void PlayHead::Follow(const StartPoints& points) noexcept {
    points_ = points;
    // A loop that is switched off lets the head go on to the end from where it is.
    if (state_ == State::InLoop && points.loopMode == LoopMode::Off) {
        state_ = State::TowardsEnd;
    }
    // Inside an alternating loop the direction belongs to Reflect, so new points must not
    // overwrite it.
    if (state_ != State::InLoop || points.loopMode != LoopMode::Alternate) {
        direction_ = points.IsReversed() ? -1.0 : 1.0;
    }
}

int PlayHead::Read(const double* speeds, float* out, int frames) noexcept {
    int done = 0;
    while (done < frames && !HasEnded()) {
        done += ReadRun(speeds + done, out + done, frames - done);
        if (DistancePast(NextBoundary()) >= 0.0) {
            CrossBoundary();
        }
    }
    return done;
}

double PlayHead::NextBoundary() const noexcept {
    if (state_ == State::TowardsEnd) {
        return points_.end;
    }
    // A loop that has shrunk to nothing fetches the head back after every frame.
    return points_.Loops() ? LoopBoundaryAhead()
                           : -direction_ * std::numeric_limits<double>::infinity();
}

int PlayHead::ReadRun(const double* speeds, float* out, int frames) noexcept {
    const double direction = direction_;
    // Multiplying by the direction lets one comparison serve both ways: in reverse, a boundary of
    // 200 becomes -200, and position 201 is still below it as -201.
    const double limit = NextBoundary() * direction;
    double position = position_;
    Chunk<double> positions;
    std::size_t count = 0;
    // At least one frame is read even if the head is already at the limit, so Read makes progress.
    // The buffer holds one chunk, which is the most that a run may ask for.
    do {
        positions[count] = position;
        out[count] = Tap(sample_, position);
        position += speeds[count++] * direction;
    } while (count < static_cast<std::size_t>(frames) && position * direction < limit);
    position_ = position;

    // Needs the direction and the state that the run was read with, so it comes before
    // CrossBoundary changes them.
    Crossfade({positions.data(), count}, out);
    return static_cast<int>(count);
}

void PlayHead::Crossfade(std::span<const double> positions, float* out) const noexcept {
    const bool inLoop = state_ == State::InLoop;
    if (points_.loopMode == LoopMode::Alternate) {
        const double atEnd = points_.crossfadeAtLoopEnd;
        const double atStart = points_.crossfadeAtLoopStart;
        // Before the loop is entered, a turn lies ahead only if the loop's boundary is also the
        // end that the head is making for.
        if (inLoop || LoopBoundaryAhead() == points_.end) {
            Blend({LoopBoundaryAhead(), MovesForward() ? atEnd : atStart, true}, positions, out);
        }
        if (inLoop) {
            Blend({LoopBoundaryBehind(), MovesForward() ? atStart : atEnd, false}, positions, out);
        }
    } else if (!points_.crossfadeOnFarSide) {
        Blend({LoopBoundaryAhead(), points_.crossfade, true}, positions, out);
    } else if (inLoop) {
        Blend({LoopBoundaryBehind(), points_.crossfade, false}, positions, out);
    }
}

void PlayHead::Blend(const FadeZone& zone, std::span<const double> positions,
                     float* out) const noexcept {
    if (zone.length <= 0.0) {
        return;
    }
    // The positions all move one way, so those in the zone are the first or the last ones.
    const double inwards = zone.approaching ? -direction_ : direction_;
    const auto distance = [&](double position) { return (position - zone.boundary) * inwards; };
    const auto edge = std::ranges::partition_point(positions, [&](double position) {
        return (distance(position) < zone.length) != zone.approaching;
    });
    const auto inZone =
        zone.approaching ? std::span(edge, positions.end()) : std::span(positions.begin(), edge);
    out += inZone.data() - positions.data();

    // Equal power. A jump is wholly on the second tap at the boundary, and a turn half on it.
    const bool turns = points_.loopMode == LoopMode::Alternate;
    // After a turn the two taps swap roles, so equal weights at the boundary let the sound pass
    // over without a step.
    const double fullAngle = turns ? kQuarterTurn / 2.0 : kQuarterTurn;
    Chunk<float> firstWeights;
    Chunk<float> secondWeights;
    for (std::size_t frame = 0; frame < inZone.size(); ++frame) {
        // The angle is 0 at the zone's outer edge and full at the boundary. Halfway through a
        // jump's zone both weights are about 0.707.
        const double angle = (1.0 - distance(inZone[frame]) / zone.length) * fullAngle;
        firstWeights[frame] = static_cast<float>(SineOfTurns(kQuarterTurn - angle));
        secondWeights[frame] = static_cast<float>(SineOfTurns(angle));
    }

    // The second tap is the mirror image beyond a turn, or what goes on at the other end of a jump.
    const double jump = inwards * points_.LoopLength();
    for (std::size_t frame = 0; frame < inZone.size(); ++frame) {
        // Approaching 1000 forwards, position 990 is paired with 1010 at a turn. At a jump in a
        // loop from 200 to 1000 it is paired with 190, which leads up to the loop's start.
        const double second = turns ? 2.0 * zone.boundary - inZone[frame] : inZone[frame] + jump;
        out[frame] = firstWeights[frame] * out[frame] + secondWeights[frame] * Tap(sample_, second);
    }
}

void PlayHead::CrossBoundary() noexcept {
    if (state_ == State::TowardsEnd && !points_.Loops()) {
        state_ = State::Ended;
        return;
    }
    state_ = State::InLoop;
    // Negative if the end was reached before the loop's own boundary. A head that is to jump then
    // keeps its position and runs on to that boundary.
    const double overshoot = DistancePast(LoopBoundaryAhead());
    if (!points_.Loops()) {
        position_ = points_.loopStart;
    } else if (points_.loopMode == LoopMode::Alternate) {
        Reflect();
    } else if (overshoot >= 0.0) {
        // The remainder covers a step longer than the loop: from 200 to 1000, overshoots of 3 and
        // 1603 both land on 203.
        position_ = LoopBoundaryBehind() + direction_ * std::fmod(overshoot, points_.LoopLength());
    }
}

void PlayHead::Reflect() noexcept {
    // Each pass folds the overshoot back: in a loop from 0 to 10, position 23 becomes -3, then 3,
    // moving forwards again. A head exactly on a boundary stays there, and the next frame's step
    // carries it over.
    for (int reflection = 0; reflection < kMaxReflections; ++reflection) {
        const double boundary = LoopBoundaryAhead();
        if (DistancePast(boundary) <= 0.0) {
            return;
        }
        position_ = boundary - (position_ - boundary);
        direction_ = -direction_;
    }
    // A step of very many loop lengths stops folding after the limit and is put at the nearest
    // point of the loop.
    position_ = std::clamp(position_, points_.loopStart, points_.loopEnd);
}

}  // namespace kuv
