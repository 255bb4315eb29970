#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/block_events.h"
#include "engine/handover/mailbox.h"
#include "engine/handover/spsc_ring.h"
#include "engine/sequencer/arrangement.h"
#include "engine/sequencer/compiled_scenes.h"
#include "engine/sequencer/host_transport.h"
#include "engine/sequencer/play_positions.h"
#include "engine/sequencer/track_player.h"

namespace kuv {

using TrackOffsetsMs = std::array<std::int32_t, kMaxTracks>;

/// What the host's project keeps of the sequencer beside the document.
struct SequencerState {
    TrackOffsetsMs trackOffsetsMs{};
    /// Empty until a live pattern has been set.
    PatternRecord liveRecord;
    /// Kept and given back; nothing here interprets them.
    std::vector<std::uint8_t> bytes;

    bool operator==(const SequencerState&) const = default;
};

struct SceneAtPosition {
    int scene = 0;
    double position = 0.0;  ///< In quarters.
};

struct InjectedMidi {
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
};

/// The step sequencer's run-time. Positions are quarter notes on the host's timeline.
class SequencerCore {
public:
    // Requests, from any thread but the audio thread (sequencer_requests.cpp). They take effect at
    // the next block. A record that is too short or lacks its tag is ignored.

    /// True when the record was accepted. `song` is the one, as `Song` counts them, whose
    /// document the record was compiled from: false, and nothing changes, when a restore has begun
    /// another since. Without it, the record counts as one of the current song.
    bool SetLivePatternRecord(PatternRecordView record,
                              std::optional<std::uint64_t> song = std::nullopt);
    /// Keeps the record as the live one that the state saves, but plays nothing new: for a scene
    /// that the engine launched by itself, which plays already or will at its launch. False, and
    /// nothing changes, for a record that `SetLivePatternRecord` would refuse.
    bool KeepLivePatternRecord(PatternRecordView record);
    /// Empty until a record has been accepted.
    [[nodiscard]] PatternRecord CopyLivePatternRecord() const;
    /// `song` as for `SetLivePatternRecord`; false when the scenes are not installed.
    bool InstallScenes(const CompiledScenes& scenes,
                       std::optional<std::uint64_t> song = std::nullopt);
    /// `scene` is the one that the record plays, which becomes current at the launch; or
    /// `LaunchSlot::kUnnamedScene`. `song` is the one, as `Song` counts them, whose document the
    /// record was compiled from: false, and nothing is queued, when a restore has begun another
    /// since. Without it, the record counts as one of the current song.
    bool QueueSceneRecord(PatternRecordView record, double position,
                          std::int32_t scene = LaunchSlot::kUnnamedScene,
                          std::optional<std::uint64_t> song = std::nullopt);
    /// `pattern` is the one, 0..7, that the record plays on the track, which becomes its current
    /// one at the launch; or `LaunchSlot::kUnnamedPattern`. `song` as above.
    bool QueueTrackRecord(PatternRecordView record, double position, int track,
                          std::int32_t pattern = LaunchSlot::kUnnamedPattern,
                          std::optional<std::uint64_t> song = std::nullopt);
    void CancelTrackLaunch();
    /// For a restore, before it installs its song: no launch queued so far plays, since each
    /// belongs to the song being replaced. Returns once the audio thread notes nothing more that
    /// such a launch made current.
    void DropLaunches();
    void SetUseSequencer(bool on);
    /// What the last `SetUseSequencer` asked for.
    [[nodiscard]] bool UseSequencer() const noexcept { return useSequencer_; }
    void RequestResync() noexcept { MarkTracksDirty(kAllTracks); }
    /// Releases the notes of these tracks.
    void MarkTracksDirty(TrackMask tracks) noexcept { dirtyTracks_ |= tracks; }
    /// From one thread only. Dropped when too many messages are waiting.
    void InjectMidi(const InjectedMidi& message) noexcept { injectedMidi_.Push(message); }
    void RequestBarRestart(bool on) noexcept { barRestart_.Set(on); }
    /// Limits the tracks that are read from the records that follow.
    void SetTrackCount(int count) noexcept;
    /// Tracks beyond the list get no offset.
    void SetTrackOffsets(std::span<const std::int32_t> offsetsMs) noexcept;
    [[nodiscard]] SequencerState SaveState() const;
    /// A live record of any length but `kPatternRecordWords` leaves the live pattern as it is.
    /// True when the state gave a live pattern.
    bool RestoreState(SequencerState state);

    // Read-outs, for any thread.

    [[nodiscard]] const PlayPositions& Positions() const noexcept { return positions_; }
    [[nodiscard]] bool BarRestartPending() const noexcept {
        return barRestart_.Pending() != BarRestartRequest::kNone;
    }
    /// The scene launch that waits for its point, with that point in quarters; nothing when none
    /// does, or when it was queued by its pattern alone.
    [[nodiscard]] std::optional<SceneAtPosition> WaitingSceneLaunch() const noexcept;
    /// Counts the songs that restores have begun; a reader of the stored document takes it with
    /// the text, in one hold of the document mutex, and names it with what it compiles from that
    /// text.
    [[nodiscard]] std::uint64_t Song() const noexcept { return song_.load(); }

    // The audio thread's side (sequencer_core.cpp).

    /// While no block is processed. Forgets held notes and scheduled changes; the patterns stay.
    void Activate() noexcept;
    /// Advances over a block, appends what it plays to `events` and rewrites `laneMasks`.
    void RunSequencerBlock(const HostTransport& transport, double sampleRate, int frames,
                           BlockEventList& events, LaneMasks& laneMasks) noexcept;
    /// Queues an installed scene for the next point of the launch grid and returns that point.
    /// Nothing while stopped, or when the scene, which is 0..7, has no pattern.
    [[nodiscard]] std::optional<double> LaunchScene(int scene) noexcept;
    /// After the block. Calls `note` with the scene and the track's pattern, each optional, that
    /// named launches have made current since the last call, unless a restore has begun a new song
    /// since the block began: then they belong to the song replaced. `DropLaunches` waits while
    /// this runs, so that nothing noted here reaches the song that replaces it.
    template <typename Note>
    void NoteLaunched(Note&& note) noexcept {
        const std::optional<int> scene = arrangement_.TakeCommittedScene();
        const std::optional<TrackPattern> trackPattern = arrangement_.TakeCommittedTrackPattern();
        if (!scene && !trackPattern) {
            return;
        }
        notingLaunches_.store(true);
        if (song_.load() == blockSong_) {
            note(scene, trackPattern);
        }
        notingLaunches_.store(false);
    }

private:
    static constexpr std::size_t kMaxInjectedMessages = 256;

    /// The record becomes the live one that the state saves; with `play`, the audio thread is
    /// given its pattern too. False, and nothing changes, when it does not decode.
    bool StoreLivePatternRecord(PatternRecordView record, bool play,
                                std::optional<std::uint64_t> song = std::nullopt);
    /// With the sequencer's mutex held. A record compiled from `song` belongs to one that a
    /// restore has replaced since; one named by no song belongs to the current one.
    [[nodiscard]] bool IsOfAnotherSong(std::optional<std::uint64_t> song) const noexcept {
        return song && *song != song_;
    }

    struct InstalledScenes {
        std::vector<LaunchSlot> launches;  ///< Unarmed for a scene without a pattern.
        int launchResolution = 1;
    };

    bool QueueRecord(LaunchQueue& queue, PatternRecordView record, double position,
                     TrackMask releasable, const LaunchSlot& names,
                     std::optional<std::uint64_t> song);

    void BeginSequencerBlock() noexcept;
    void AdvanceSequencer(const HostTransport& transport, double blockLength,
                          double sampleRate) noexcept;
    void StopSequencerTransport() noexcept;
    void ResetSequencerRuntime() noexcept;
    void FlushTracks(TrackMask tracks) noexcept;
    /// After the arrangement has taken, committed or cancelled launches: shows the scene launch
    /// that waits.
    void ShowWaitingSceneLaunch() noexcept;
    /// Both return the position from which the block plays.
    [[nodiscard]] double Relocate(const BlockPlace& place) noexcept;
    [[nodiscard]] double LoopBack(const BlockPlace& place) noexcept;
    [[nodiscard]] double PlayedUntil() const noexcept {
        return lastBlockEnd_.value_or(kBlockStart);
    }
    [[nodiscard]] TrackOffsetsMs LoadTrackOffsets() const noexcept;

    /// Guards the saved record and bytes, and puts the requests of several threads in one order.
    /// Never taken on the audio thread.
    mutable std::mutex sequencerMutex_;
    PatternRecord liveRecord_;
    std::vector<std::uint8_t> sequencerBytes_;

    Mailbox<PatternSnapshot> livePatterns_;
    Mailbox<InstalledScenes> sceneInstalls_;
    LaunchQueue sceneLaunches_;
    LaunchQueue trackLaunches_;
    BarRestartRequest barRestart_;
    SpscRing<InjectedMidi, kMaxInjectedMessages> injectedMidi_;
    std::array<std::atomic<std::int32_t>, kMaxTracks> trackOffsetsMs_{};
    std::atomic<int> activeTrackCount_{kMaxTracks};
    std::atomic<TrackMask> dirtyTracks_{0};
    std::atomic<bool> useSequencer_{true};
    std::atomic<bool> resetRequested_{false};
    std::atomic<std::int32_t> waitingScene_{LaunchSlot::kUnnamedScene};
    std::atomic<double> waitingScenePosition_{0.0};
    std::atomic<std::uint64_t> waitingSceneSong_{0};
    /// Counts the songs that restores have begun. Each launch carries the one it was queued for.
    std::atomic<std::uint64_t> song_{0};
    /// While the audio thread notes what launches made current.
    std::atomic<bool> notingLaunches_{false};
    PlayPositions positions_;

    const InstalledScenes* scenes_ = nullptr;
    Arrangement arrangement_;
    GeneratedNoteList generated_;
    std::array<TrackPlayer, kMaxTracks> players_{{{0, generated_},
                                                  {1, generated_},
                                                  {2, generated_},
                                                  {3, generated_},
                                                  {4, generated_},
                                                  {5, generated_}}};
    /// Nothing unless the last block ran.
    std::optional<double> lastBlockEnd_;
    /// The song when the block began.
    std::uint64_t blockSong_ = 0;
};

}  // namespace kuv
