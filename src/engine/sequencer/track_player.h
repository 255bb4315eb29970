#pragma once

#include <cstdint>
#include <optional>

#include "engine/sequencer/note_off_slot.h"
#include "engine/sequencer/schedule.h"

namespace kuv {

/// The stretch [from, to) of output time that one block plays, in quarter notes.
struct PlaySpan {
    double from = 0.0;
    double to = 0.0;
    double barLength = kDefaultBarLength;
    double quartersPerMs = 0.0;
    /// How long the notes of a glide step sound on under those of the next step.
    double legatoOverlap = 0.0;
};

/// Places one track's steps in time and plays them. The schedule and the step grid lie in pattern
/// time, which is output time less the track's offset. Audio thread only.
class TrackPlayer {
public:
    TrackPlayer(int track, GeneratedNoteList& output) noexcept
        : track_(track), output_(output), notes_(track, output) {}

    void Play(const Schedule& schedule, const PlaySpan& span, int offsetMs) noexcept;

    /// Ends every note that the track holds, at the start of the block.
    void Flush() noexcept { notes_.FlushTrackNotes(kBlockStart); }
    /// The next span does not follow the last one. The step that it starts in is played at once.
    void Relocate() noexcept;
    /// Follows the host's timeline when it loops: the notes move back by `quarters`, and the
    /// track's steps go on from `gridQuarters` before where they had been played.
    void MoveBack(double quarters, double gridQuarters) noexcept;

private:
    void ReleaseEndlessTie(const PatternSnapshot& pattern, double time) noexcept;
    void EvaluateTrackRange(const Schedule& schedule, const PlaySpan& span, double from,
                            double to) noexcept;
    void PlayStep(const PatternSnapshot& pattern, const PlaySpan& span, std::int64_t step,
                  double time) noexcept;

    int track_;
    GeneratedNoteList& output_;
    NoteOffSlot notes_;
    int offsetMs_ = 0;
    double offset_ = 0.0;
    /// In pattern time. A change of tempo changes the offset in quarter notes, and going on from
    /// here keeps that from skipping or repeating a step.
    std::optional<double> playedUntil_;
    bool catchUp_ = false;
};

}  // namespace kuv
