#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/sequencer/bar_restart_request.h"
#include "engine/sequencer/launch_queue.h"
#include "engine/sequencer/schedule.h"

namespace kuv {

struct TrackPattern {
    std::int32_t track = 0;
    std::int32_t pattern = 0;
};

/// Where a block lies on the host's timeline, relative to the one before it.
struct BlockPlace {
    double position = 0.0;  ///< Where its unplayed part begins.
    double barLength = kDefaultBarLength;
    /// How far the latest track lags behind the host.
    double lead = 0.0;
    /// Where the block before it ended, when the host has jumped back from there.
    std::optional<double> loopEnd;

    /// Every track has passed `time`, or a loop that ends just before it would never let it come.
    [[nodiscard]] bool HasPassed(double time) const noexcept;
};

/// What plays when: the live pattern, the position from which its steps count, and the launches
/// and the restart that will change them. Audio thread only.
///
/// A change has begun once it lies before `playedUntil`, but stays scheduled until the latest track
/// has passed it. Nothing that arrives in between undoes it.
class Arrangement {
public:
    Arrangement() noexcept { InitDefaultPattern(livePattern_); }

    /// Replaces the pattern that is heard. True when it takes a track off its channel.
    [[nodiscard]] bool SetLivePattern(const PatternSnapshot& pattern, double playedUntil) noexcept;
    /// Ignores a launch queued for a song before `song`.
    void TakeLaunches(LaunchQueue& scenes, LaunchQueue& tracks, double playedUntil,
                      std::uint64_t song) noexcept;
    /// Once a new song has begun: forgets, unplayed, the launches queued for one before `song`,
    /// and what launches made current that has not been taken.
    void ForgetEarlierSongs(std::uint64_t song) noexcept;
    /// Makes the launches that have passed the live pattern.
    void CommitLaunches(const BlockPlace& place) noexcept;
    /// Forgets the launches that have not begun.
    void CancelLaunches(double playedUntil) noexcept;
    /// The scene launch that waits, unarmed when none does.
    [[nodiscard]] const LaunchSlot& DueSceneLaunch() const noexcept { return dueSceneLaunch_; }
    /// The `LaunchSlot::scene` of the latest named scene launch that became the live pattern since
    /// the last call; nothing when none did.
    [[nodiscard]] std::optional<std::int32_t> TakeCommittedScene() noexcept {
        return std::exchange(committedScene_, std::nullopt);
    }
    /// The `LaunchSlot::track` and `LaunchSlot::trackPattern` of the latest named track launch that
    /// became the live pattern since the last call; nothing when none did.
    [[nodiscard]] std::optional<TrackPattern> TakeCommittedTrackPattern() noexcept {
        return std::exchange(committedTrackPattern_, std::nullopt);
    }
    /// Schedules, withdraws or completes the restart. True when it has just been completed.
    bool FollowRestart(BarRestartRequest& request, const BlockPlace& place,
                       double playedUntil) noexcept;

    void SetPatternStart(double position) noexcept { patternStart_ = position; }
    void MoveBack(double quarters) noexcept { patternStart_ -= quarters; }

    /// Valid until the arrangement changes.
    [[nodiscard]] Schedule BuildSchedule() const noexcept;

private:
    template <typename Predicate>
    void CommitLaunchesWhere(Predicate isOver) noexcept;
    void CommitBegunLaunches(double playedUntil) noexcept;

    PatternSnapshot livePattern_;
    double patternStart_ = 0.0;
    LaunchSlot dueSceneLaunch_;
    LaunchSlot dueTrackLaunch_;
    std::uint64_t restartRequest_ = BarRestartRequest::kNone;
    std::int64_t restartBar_ = 0;
    std::optional<double> restartPosition_;
    std::optional<std::int32_t> committedScene_;
    std::optional<TrackPattern> committedTrackPattern_;
};

}  // namespace kuv
