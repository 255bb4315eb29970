#pragma once

#include <limits>
#include <optional>

#include "engine/sequencer/generated_notes.h"
#include "engine/sequencer/step_evaluation.h"

namespace kuv {

/// The notes that one track sounds and what must follow them: note-offs, the overlap of a legato
/// step and the portamento controller. Times are output positions. Audio thread only.
class NoteOffSlot {
public:
    NoteOffSlot(int track, GeneratedNoteList& output) noexcept : track_(track), output_(output) {}

    /// Starts a step's notes. Those of a glide step before it end `overlap` later.
    void ScheduleStepNotes(const StepNoteRecord& step, double time, double overlap) noexcept;
    /// Sends, in order of time, what is due up to `until`, and nothing before `notBefore`.
    void EmitDueNoteOffs(double until, double notBefore = kBlockStart) noexcept;
    /// Ends everything at `time`.
    void FlushTrackNotes(double time) noexcept;
    /// Follows the host's timeline when it loops.
    void MoveBack(double quarters) noexcept;

    /// Only the track's next note, or a flush, ends what it holds.
    [[nodiscard]] bool IsTied() const noexcept { return heldTie_ != TieMode::Off; }

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    struct NoteGroup {
        NoteSet notes;
        int channel = 0;
        double offTime = kNever;
    };
    struct Controller {
        int channel = 0;
        int number = 0;
        int value = 0;
    };
    struct ScheduledController {
        double time = kNever;
        Controller message;
        /// What is owed once the message has gone out; only an opening message has it.
        std::optional<Controller> closing;
    };

    void Release(NoteGroup& group, double time) noexcept;
    void Send(const Controller& message, double time) noexcept;
    /// Moves the held notes that `step` does not carry on into the overlap; returns the others.
    [[nodiscard]] NoteSet GlideInto(const StepNoteRecord& step, double overlapEnd) noexcept;
    void OpenPortamento(const StepNoteRecord& step, double time) noexcept;
    void ClosePortamento(double time) noexcept;

    int track_;
    GeneratedNoteList& output_;
    NoteGroup held_;
    TieMode heldTie_ = TieMode::Off;
    NoteGroup overlap_;
    ScheduledController scheduled_;
    std::optional<Controller> owed_;
};

}  // namespace kuv
