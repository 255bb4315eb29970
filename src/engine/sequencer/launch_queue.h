#pragma once

#include <atomic>
#include <cstdint>

#include "engine/handover/mailbox.h"
#include "engine/sequencer/pattern_snapshot.h"

namespace kuv {

/// A pattern and the position at which it takes over. An unarmed one cancels the launch before it.
struct LaunchSlot {
    PatternSnapshot pattern;
    double launchPosition = 0.0;
    /// The tracks whose notes are released at the launch.
    TrackMask trackMask = 0;
    bool armed = false;
    /// The scene that the launch makes current, or `kUnnamedScene` for a pattern launch and for a
    /// scene that was queued by its pattern alone.
    std::int32_t scene = kUnnamedScene;
    /// For a launch of one track's pattern: the track and the pattern, 0..7, that becomes its
    /// current one; `kUnnamedPattern` when it was queued by its pattern record alone.
    std::int32_t track = kUnnamedPattern;
    std::int32_t trackPattern = kUnnamedPattern;
    /// The song for which it was queued, as `SequencerCore` counts them; it never plays in another.
    std::uint64_t song = 0;

    static constexpr std::int32_t kUnnamedScene = -1;
    static constexpr std::int32_t kUnnamedPattern = -1;
};

/// Carries the latest launch to the sequencer. The audio thread launches too, and has a place of
/// its own for that; tickets tell which of the two sides came last.
class LaunchQueue {
public:
    /// Any thread but the audio thread, one at a time.
    void PublishLaunchSlot(const LaunchSlot& launch) { posted_.Publish({launch, ++tickets_}); }
    void CancelLaunch() { PublishLaunchSlot({}); }

    /// Audio thread.
    void PublishFromAudioThread(const LaunchSlot& launch, double position) noexcept {
        own_.launch = launch;
        own_.launch.launchPosition = position;
        own_.ticket = ++tickets_;
    }

    /// Audio thread. Nothing that has been published so far will be taken.
    void Discard() noexcept { takenTicket_ = ++tickets_; }

    /// Audio thread. The latest launch since the last call, or null. Valid until the next call.
    [[nodiscard]] const LaunchSlot* Take() noexcept {
        const Entry* posted = posted_.Take();
        const Entry& latest = posted && posted->ticket > own_.ticket ? *posted : own_;
        if (latest.ticket <= takenTicket_) {
            return nullptr;
        }
        takenTicket_ = latest.ticket;
        return &latest.launch;
    }

private:
    struct Entry {
        LaunchSlot launch;
        std::uint64_t ticket = 0;
    };

    std::atomic<std::uint64_t> tickets_{0};
    Mailbox<Entry> posted_;
    Entry own_;
    std::uint64_t takenTicket_ = 0;
};

}  // namespace kuv
