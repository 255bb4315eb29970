#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/sequencer/generated_notes.h"
#include "engine/sequencer/schedule.h"

namespace kuv {

/// What the editor shows of the running sequencer. The audio thread writes it at every block, and
/// any thread reads it; two read-outs may stem from different blocks.
struct PlayPositions {
    static constexpr std::int64_t kNotPlaying = -1;

    struct Track {
        /// Steps since the pattern start.
        std::atomic<std::int64_t> step{kNotPlaying};
        /// The two words of `NoteBits`.
        std::atomic<std::uint64_t> soundingNotesLow{0};
        std::atomic<std::uint64_t> soundingNotesHigh{0};
    };

    std::array<Track, kMaxTracks> tracks;
    std::atomic<bool> playing{false};
    std::atomic<double> songPosition{0.0};
    std::atomic<double> patternStart{0.0};
    std::atomic<double> barPhase{0.0};
    std::atomic<double> barLength{kDefaultBarLength};

    void ShowRunning(const Schedule& schedule, double position, double bar,
                     const GeneratedNoteList& output) noexcept;
    /// The pattern start keeps its value.
    void ShowStopped() noexcept;
};

}  // namespace kuv
