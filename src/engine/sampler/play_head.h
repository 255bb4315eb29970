#pragma once

#include <span>

#include "engine/sample_buffers.h"
#include "engine/sampler/start_points.h"

namespace kuv {

/// Moves through a sample and its loop, and reads it. There is no interpolation, on purpose: it is
/// the instrument's sound.
class PlayHead {
public:
    void Start(const FloatSampleBuffer& sample, const StartPoints& points,
               double position) noexcept;
    /// Takes over points that may have moved since the start.
    void Follow(const StartPoints& points) noexcept;
    [[nodiscard]] bool HasEnded() const noexcept { return state_ == State::Ended; }

    /// Reads at most a chunk, moving on by `speeds` after each frame. Returns how many frames there
    /// were before the end.
    [[nodiscard]] int Read(const double* speeds, float* out, int frames) noexcept;

private:
    enum class State { Ended, TowardsEnd, InLoop };

    /// A stretch next to a boundary of the loop, in which a second tap is mixed in.
    struct FadeZone {
        double boundary;
        double length;
        /// The zone lies before the boundary, as the head moves, and not after it.
        bool approaching;
    };

    [[nodiscard]] bool MovesForward() const noexcept { return direction_ > 0.0; }
    [[nodiscard]] double LoopBoundaryAhead() const noexcept {
        return MovesForward() ? points_.loopEnd : points_.loopStart;
    }
    [[nodiscard]] double LoopBoundaryBehind() const noexcept {
        return MovesForward() ? points_.loopStart : points_.loopEnd;
    }
    /// Where the head has to stop, turn or jump.
    [[nodiscard]] double NextBoundary() const noexcept;
    /// Negative while the head is on its way there.
    [[nodiscard]] double DistancePast(double boundary) const noexcept {
        return (position_ - boundary) * direction_;
    }

    /// Reads up to the next boundary, and returns the number of frames.
    int ReadRun(const double* speeds, float* out, int frames) noexcept;
    void Crossfade(std::span<const double> positions, float* out) const noexcept;
    void Blend(const FadeZone& zone, std::span<const double> positions, float* out) const noexcept;
    void CrossBoundary() noexcept;
    void Reflect() noexcept;

    std::span<const float> sample_;
    StartPoints points_;
    State state_ = State::Ended;
    double position_ = 0.0;
    double direction_ = 1.0;  ///< 1 or -1.
};

}  // namespace kuv
