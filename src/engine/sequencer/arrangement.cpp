/*
 * Decides which pattern plays from which position as launches, edits and restarts arrive.
 * TakeLaunches moves queued launches into one due slot for scenes and one for tracks,
 * CommitLaunches makes them the live pattern once the latest track is past them, and BuildSchedule
 * lists what is still waiting on top of the live pattern. Between its start and its commit a
 * launch is already heard by some tracks, so replacing or cancelling must commit it first.
 */
#include "engine/sequencer/arrangement.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kuv {
namespace {

bool HasBegun(const LaunchSlot& launch, double playedUntil) {
    return launch.armed && launch.launchPosition < playedUntil;
}

// Not a cancellation, which may always pass: whatever was queued after it is taken after it.
bool IsOfEarlierSong(const LaunchSlot& launch, std::uint64_t song) {
    return launch.armed && launch.song < song;
}

// Added tracks do not count, since no earlier track loses its channel: going from 4 tracks to 6
// compares the first 4. Fewer tracks always count, and the early exit also keeps the comparison
// within the tracks in use.
bool ChannelsChange(const PatternSnapshot& before, const PatternSnapshot& after) {
    return after.trackCount < before.trackCount ||
           !std::ranges::equal(std::span{before.tracks}.first(before.trackCount),
                               std::span{after.tracks}.first(before.trackCount), {},
                               &TrackSnapshot::midiChannel, &TrackSnapshot::midiChannel);
}

}  // namespace

bool BlockPlace::HasPassed(double time) const noexcept {
    // The latest track stands at position minus lead. With position 16.5 and lead 0.25 it is at
    // 16.25, past a time of 16.
    if (position > time + lead + kPositionEpsilon) {
        return true;
    }
    // After a jump back, a time up to one bar beyond the loop end counts as passed. With a loop
    // end of 16, bars of 4 and position 0, a launch at 20 would otherwise wait forever.
    return loopEnd && time > position + kPositionEpsilon &&
           time <= *loopEnd + barLength + kPositionEpsilon;
}

bool Arrangement::SetLivePattern(const PatternSnapshot& pattern, double playedUntil) noexcept {
    bool channelsChange = false;
    bool launchHasBegun = false;
    for (LaunchSlot* launch : {&dueSceneLaunch_, &dueTrackLaunch_}) {
        if (HasBegun(*launch, playedUntil)) {
            launchHasBegun = true;
            channelsChange = channelsChange || ChannelsChange(launch->pattern, pattern);
            // The edit goes into the begun launch, whose commit would overwrite it in
            // livePattern_. The old live pattern stays for tracks that have not reached the
            // launch.
            launch->pattern = pattern;
        }
    }
    if (!launchHasBegun) {
        channelsChange = ChannelsChange(livePattern_, pattern);
        livePattern_ = pattern;
    }
    return channelsChange;
}

template <typename Predicate>
void Arrangement::CommitLaunchesWhere(Predicate isOver) noexcept {
    std::array inOrder{&dueSceneLaunch_, &dueTrackLaunch_};
    // The later launch must commit last, because each one overwrites livePattern_. Positions
    // within the tolerance count as equal and keep the scene first, so the track launch wins.
    if (dueSceneLaunch_.launchPosition > dueTrackLaunch_.launchPosition + Schedule::kTolerance) {
        std::swap(inOrder.front(), inOrder.back());
    }
    for (LaunchSlot* launch : inOrder) {
        if (launch->armed && isOver(launch->launchPosition)) {
            livePattern_ = launch->pattern;
            launch->armed = false;
            if (launch == &dueSceneLaunch_ && launch->scene != LaunchSlot::kUnnamedScene) {
                committedScene_ = launch->scene;
            } else if (launch == &dueTrackLaunch_ && launch->track != LaunchSlot::kUnnamedPattern) {
                committedTrackPattern_ = TrackPattern{launch->track, launch->trackPattern};
            }
        }
    }
}

void Arrangement::CommitBegunLaunches(double playedUntil) noexcept {
    CommitLaunchesWhere([playedUntil](double start) { return start < playedUntil; });
}

void Arrangement::CommitLaunches(const BlockPlace& place) noexcept {
    CommitLaunchesWhere([&place](double start) { return place.HasPassed(start); });
}

void Arrangement::TakeLaunches(LaunchQueue& scenes, LaunchQueue& tracks, double playedUntil,
                               std::uint64_t song) noexcept {
    const auto take = [song](LaunchQueue& queue) {
        const LaunchSlot* launch = queue.Take();
        // A launch from an earlier song has left the queue by now and is simply dropped.
        return launch && !IsOfEarlierSong(*launch, song) ? launch : nullptr;
    };
    const LaunchSlot* scene = take(scenes);
    const LaunchSlot* track = take(tracks);
    if ((scene && HasBegun(dueSceneLaunch_, playedUntil)) ||
        (track && HasBegun(dueTrackLaunch_, playedUntil))) {
        // The due slot is about to be overwritten, and a begun launch that was not committed would
        // be lost.
        CommitBegunLaunches(playedUntil);
    }
    if (scene) {
        dueSceneLaunch_ = *scene;
    }
    if (track) {
        dueTrackLaunch_ = *track;
    }
}

void Arrangement::ForgetEarlierSongs(std::uint64_t song) noexcept {
    for (LaunchSlot* launch : {&dueSceneLaunch_, &dueTrackLaunch_}) {
        if (IsOfEarlierSong(*launch, song)) {
            // Disarmed without a commit even if it has begun, unlike in CancelLaunches.
            launch->armed = false;
        }
    }
    committedScene_.reset();
    committedTrackPattern_.reset();
}

void Arrangement::CancelLaunches(double playedUntil) noexcept {
    CommitBegunLaunches(playedUntil);
    dueSceneLaunch_.armed = false;
    dueTrackLaunch_.armed = false;
}

bool Arrangement::FollowRestart(BarRestartRequest& request, const BlockPlace& place,
                                double playedUntil) noexcept {
    if (const std::uint64_t pending = request.Pending(); pending != restartRequest_) {
        // The restart scheduled by an earlier block has begun, so its position is kept as the
        // pattern start before the new request replaces it.
        if (restartPosition_ && *restartPosition_ < playedUntil) {
            patternStart_ = *restartPosition_;
        }
        restartRequest_ = pending;
        restartBar_ = GridIndex(place.position, place.barLength) + 1;
    }
    restartPosition_.reset();
    if (restartRequest_ == BarRestartRequest::kNone) {
        return false;
    }
    // The bar index is kept and the position worked out anew for each block, so it follows a
    // changed bar length: bar 3 lies at 12 with bars of 4 and at 9 with bars of 3.
    const double position = static_cast<double>(restartBar_) * place.barLength;
    if (!place.HasPassed(position)) {
        restartPosition_ = position;
        return false;
    }
    patternStart_ = position;
    // Finish clears the request only if its number is still pending. A newer one stays, differs
    // from kNone at the next call and is scheduled then.
    request.Finish(std::exchange(restartRequest_, BarRestartRequest::kNone));
    return true;
}

Schedule Arrangement::BuildSchedule() const noexcept {
    Schedule schedule{livePattern_, patternStart_};
    for (const LaunchSlot* launch : {&dueSceneLaunch_, &dueTrackLaunch_}) {
        if (launch->armed) {
            schedule.Add({launch->launchPosition, &launch->pattern, launch->trackMask});
        }
    }
    if (restartPosition_) {
        // A restart brings no pattern of its own, hence the null, and applies to all tracks.
        schedule.Add({*restartPosition_, nullptr, kAllTracks});
    }
    return schedule;
}

}  // namespace kuv
