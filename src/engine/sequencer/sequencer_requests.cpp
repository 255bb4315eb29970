/*
 * Takes requests from threads other than the audio thread and hands them over through mailboxes,
 * launch queues and atomics, which the audio thread reads in its blocks. Records are decoded
 * before the mutex is taken; under it, the song is checked and the result published as one step,
 * so a restore falls wholly before or after each request. A refused record leaves everything as it
 * was.
 */
#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/sequencer/sequencer_core.h"

namespace kuv {
namespace {

// Unarmed when the record is not one.
LaunchSlot DecodeLaunch(PatternRecordView record, int activeTrackCount) {
    const auto pattern = DecodePatternRecord(record, activeTrackCount);
    if (!pattern) {
        return {};
    }
    return {.pattern = *pattern, .trackMask = EmptyTrackMask(*pattern), .armed = true};
}

}  // namespace

bool SequencerCore::SetLivePatternRecord(PatternRecordView record,
                                         std::optional<std::uint64_t> song) {
    return StoreLivePatternRecord(record, true, song);
}

bool SequencerCore::KeepLivePatternRecord(PatternRecordView record) {
    return StoreLivePatternRecord(record, false);
}

bool SequencerCore::StoreLivePatternRecord(PatternRecordView record, bool play,
                                           std::optional<std::uint64_t> song) {
    const auto pattern = DecodePatternRecord(record, activeTrackCount_);
    if (!pattern) {
        return false;
    }
    // Relies on the decoding above having refused a record that is too short. Words beyond the
    // fixed length are not kept.
    PatternRecord words(record.begin(), record.begin() + kPatternRecordWords);
    const std::lock_guard lock{sequencerMutex_};
    if (IsOfAnotherSong(song)) {
        return false;
    }
    // Published under the same lock that guards the saved record, so when two threads set a
    // pattern, the one that plays last is also the one that is saved.
    if (play) {
        livePatterns_.Publish(*pattern);
    }
    liveRecord_ = std::move(words);
    return true;
}

PatternRecord SequencerCore::CopyLivePatternRecord() const {
    const std::lock_guard lock{sequencerMutex_};
    return liveRecord_;
}

bool SequencerCore::InstallScenes(const CompiledScenes& scenes, std::optional<std::uint64_t> song) {
    InstalledScenes installed{{}, scenes.resolution};
    installed.launches.reserve(kSceneCount);
    // A record that does not decode still takes up a slot, an unarmed one, because `LaunchScene`
    // uses the scene's number as the index: if record 2 is empty, scene 3 must stay at index 3.
    for (const PatternRecord& record : scenes.records) {
        installed.launches.push_back(DecodeLaunch(record, activeTrackCount_));
    }
    const std::lock_guard lock{sequencerMutex_};
    if (IsOfAnotherSong(song)) {
        return false;
    }
    sceneInstalls_.Publish(std::move(installed));
    return true;
}

bool SequencerCore::QueueSceneRecord(PatternRecordView record, double position, std::int32_t scene,
                                     std::optional<std::uint64_t> song) {
    return QueueRecord(sceneLaunches_, record, position, kAllTracks, {.scene = scene}, song);
}

bool SequencerCore::QueueTrackRecord(PatternRecordView record, double position, int track,
                                     std::int32_t pattern, std::optional<std::uint64_t> song) {
    if (!IsSlot(track)) {
        return false;
    }
    // Track and pattern are named together or not at all, so a negative pattern leaves the track
    // unnamed too.
    const bool named = pattern >= 0;
    return QueueRecord(trackLaunches_, record, position, TrackBit(track),
                       {.track = named ? track : LaunchSlot::kUnnamedPattern,
                        .trackPattern = named ? pattern : LaunchSlot::kUnnamedPattern},
                       song);
}

bool SequencerCore::QueueRecord(LaunchQueue& queue, PatternRecordView record, double position,
                                TrackMask releasable, const LaunchSlot& names,
                                std::optional<std::uint64_t> song) {
    LaunchSlot launch = DecodeLaunch(record, activeTrackCount_);
    // NaN compares false with every position, so such a launch would have no place on the
    // timeline.
    if (!launch.armed || std::isnan(position)) {
        return false;
    }
    launch.launchPosition = position;
    // Narrows what the launch may release: a track launch can end notes on its own track only,
    // while a scene launch keeps the whole mask.
    launch.trackMask &= releasable;
    launch.scene = names.scene;
    launch.track = names.track;
    launch.trackPattern = names.trackPattern;
    // Under the lock that a restore takes to begin its song: a record of the song before it
    // either goes before, and is dropped with the others, or finds the new song and goes nowhere.
    const std::lock_guard lock{sequencerMutex_};
    if (IsOfAnotherSong(song)) {
        return false;
    }
    launch.song = song_;
    queue.PublishLaunchSlot(launch);
    if (launch.scene != LaunchSlot::kUnnamedScene) {
        // Shown at once, for an editor that opens before the next block takes the launch in.
        waitingScenePosition_.store(position);
        // The scene is stored last and `WaitingSceneLaunch` loads it first, so a reader that sees
        // this scene finds its song and position already in place.
        waitingSceneSong_.store(launch.song);
        waitingScene_.store(launch.scene);
    }
    return true;
}

void SequencerCore::CancelTrackLaunch() {
    const std::lock_guard lock{sequencerMutex_};
    trackLaunches_.CancelLaunch();
}

void SequencerCore::DropLaunches() {
    {
        const std::lock_guard lock{sequencerMutex_};
        // Queued launches are not removed here; they carry the older number, by which the audio
        // thread tells them apart. The count must also rise before the flag is read below:
        // `NoteLaunched` raises its flag before it compares songs, so either it sees the new song
        // and notes nothing, or this thread sees the flag and waits.
        ++song_;
        waitingScene_.store(LaunchSlot::kUnnamedScene);
    }
    // The audio thread is a few steps from done, and never waits for this one.
    while (notingLaunches_.load()) {
        std::this_thread::yield();
    }
}

void SequencerCore::SetUseSequencer(bool on) {
    const std::lock_guard lock{sequencerMutex_};
    // Asking again for the same setting must not cancel launches or reset what is playing.
    if (useSequencer_ == on) {
        return;
    }
    sceneLaunches_.CancelLaunch();
    trackLaunches_.CancelLaunch();
    // In this order, so that a block which finds the sequencer on has found the reset as well.
    resetRequested_ = true;
    useSequencer_ = on;
}

void SequencerCore::SetTrackCount(int count) noexcept {
    count = std::clamp(count, 1, kMaxTracks);
    // Resyncs only on a real change, since that releases the notes of all tracks.
    if (activeTrackCount_.exchange(count) != count) {
        RequestResync();
    }
}

void SequencerCore::SetTrackOffsets(std::span<const std::int32_t> offsetsMs) noexcept {
    TrackMask changed = 0;
    for (int track = 0; track < kMaxTracks; ++track) {
        // A track past the end of the list goes back to 0: a list of two clears tracks 2 and up.
        // Only tracks whose offset really changes have their notes released.
        const int offset =
            track < std::ssize(offsetsMs) ? kTrackOffsetRangeMs.Clamp(offsetsMs[track]) : 0;
        if (trackOffsetsMs_[track].exchange(offset) != offset) {
            changed |= TrackBit(track);
        }
    }
    MarkTracksDirty(changed);
}

SequencerState SequencerCore::SaveState() const {
    const std::lock_guard lock{sequencerMutex_};
    return {LoadTrackOffsets(), liveRecord_, sequencerBytes_};
}

bool SequencerCore::RestoreState(SequencerState state) {
    SetTrackOffsets(state.trackOffsetsMs);
    // Without a song, the record counts as one of the current song, so a restore has to begin its
    // song before this call.
    const bool hasLivePattern =
        state.liveRecord.size() == kPatternRecordWords && SetLivePatternRecord(state.liveRecord);
    // Taken only now because `SetLivePatternRecord` locks the same mutex, which is not recursive.
    // The bytes are replaced even when the state gave no live pattern.
    const std::lock_guard lock{sequencerMutex_};
    sequencerBytes_ = std::move(state.bytes);
    return hasLivePattern;
}

}  // namespace kuv
