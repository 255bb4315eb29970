#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/sequencer/pattern_snapshot.h"

namespace kuv {

/// Something that changes at an exact position: a launch, or a restart of the step count.
struct ScheduledChange {
    double start = 0.0;
    /// The pattern that takes over; null for a restart.
    const PatternSnapshot* pattern = nullptr;
    /// The tracks whose notes are released.
    TrackMask trackMask = 0;

    [[nodiscard]] bool Restarts() const noexcept { return pattern == nullptr; }
};

/// Says which pattern plays, and from where its steps count, at any position of a block. It only
/// points at the patterns, and so is cheap enough to build for every block.
class Schedule {
public:
    /// Changes this close to each other, or to a position, are simultaneous.
    static constexpr double kTolerance = 1e-6;

    Schedule(const PatternSnapshot& current, double patternStart) noexcept
        : current_(current), patternStart_(patternStart) {}

    /// There is room for a scene launch, a track launch and a restart. Of simultaneous changes,
    /// the one added last comes last.
    void Add(const ScheduledChange& change) noexcept;

    /// In the order of their starts.
    [[nodiscard]] std::span<const ScheduledChange> Changes() const noexcept {
        return {changes_.data(), count_};
    }
    [[nodiscard]] const PatternSnapshot& PatternAt(double position) const noexcept;
    /// The pattern start in effect at `position`.
    [[nodiscard]] double LatestLaunchTime(double position) const noexcept;

private:
    const PatternSnapshot& current_;
    double patternStart_;
    std::array<ScheduledChange, 3> changes_{};
    std::size_t count_ = 0;
};

}  // namespace kuv
