/*
 * Turns a track's steps into note-ons, note-offs and portamento controllers, appended to the
 * output list. A new step first sends what is already due, then ends or glides the held notes, and
 * only then records its own. Held notes, overlap and scheduled controller each carry a time, and
 * infinity means that nothing is pending there. `owed_` keeps the closing controller message from
 * the moment the opening one goes out, so that a flush can still send it.
 */
#include "engine/sequencer/note_off_slot.h"

#include <algorithm>

namespace kuv {

using Kind = EngineEvent::Kind;

void NoteOffSlot::ScheduleStepNotes(const StepNoteRecord& step, double time,
                                    double overlap) noexcept {
    EmitDueNoteOffs(time);
    const bool legato = heldTie_ == TieMode::Glide;
    if (!legato) {
        // Goes out ahead of the note-ons below, so a repeated pitch starts afresh.
        Release(held_, time);
    }
    // `GlideInto` overwrites the overlap, so notes still in it need their note-offs first.
    Release(overlap_, time);

    // Gliding from 60 and 67 into 60 and 64 on one channel, 60 sounds on without a new note-on, 67
    // moves to the overlap and 64 starts.
    const NoteSet carriedOn = legato ? GlideInto(step, time + overlap) : NoteSet{};
    for (const int note : step.notes.Notes()) {
        if (!carriedOn.Contains(note)) {
            output_.Append({time, track_, Kind::NoteOn, step.channel, note, step.velocity});
        }
    }
    held_ = {step.notes, step.channel, step.tie == TieMode::Off ? time + step.length : kNever};
    heldTie_ = step.tie;

    if (step.tie == TieMode::Glide && step.portamento.controller != 0) {
        OpenPortamento(step, time + step.glideDelay);
    } else if (legato) {
        ClosePortamento(time + step.glideDelay);
    }
}

void NoteOffSlot::EmitDueNoteOffs(double until, double notBefore) noexcept {
    for (;;) {
        const double due = std::min({held_.offTime, overlap_.offTime, scheduled_.time});
        // The second test ends the loop once nothing is pending, even when `until` is infinite.
        if (!(due <= until && due < kNever)) {
            return;
        }
        const double time = std::max(due, notBefore);
        if (due == held_.offTime) {
            Release(held_, time);
        } else if (due == overlap_.offTime) {
            Release(overlap_, time);
        } else {
            Send(scheduled_.message, time);
            // An opening message leaves its closing one owed; a closing message carries none and
            // so clears the debt.
            owed_ = scheduled_.closing;
            scheduled_ = {};
        }
    }
}

void NoteOffSlot::FlushTrackNotes(double time) noexcept {
    Release(held_, time);
    heldTie_ = TieMode::Off;
    Release(overlap_, time);
    // Dropping a scheduled closing message loses nothing, as `owed_` still holds it. An opening
    // message that has not gone out owes nothing.
    scheduled_ = {};
    if (owed_) {
        Send(*owed_, time);
        owed_.reset();
    }
}

void NoteOffSlot::MoveBack(double quarters) noexcept {
    // Infinity less a finite number stays infinite, so idle entries need no test.
    held_.offTime -= quarters;
    overlap_.offTime -= quarters;
    scheduled_.time -= quarters;
}

void NoteOffSlot::Release(NoteGroup& group, double time) noexcept {
    for (const int note : group.notes.Notes()) {
        output_.Append({time, track_, Kind::NoteOff, group.channel, note, 0});
    }
    group = {};
}

void NoteOffSlot::Send(const Controller& message, double time) noexcept {
    output_.Append(
        {time, track_, Kind::Controller, message.channel, message.number, message.value});
}

NoteSet NoteOffSlot::GlideInto(const StepNoteRecord& step, double overlapEnd) noexcept {
    NoteSet carriedOn;
    overlap_ = {{}, held_.channel, overlapEnd};
    for (const int note : held_.notes.Notes()) {
        const bool stays = held_.channel == step.channel && step.notes.Contains(note);
        (stays ? carriedOn : overlap_.notes).Add(note);
    }
    return carriedOn;
}

void NoteOffSlot::OpenPortamento(const StepNoteRecord& step, double time) noexcept {
    if (scheduled_.closing) {
        return;
    }
    // What is pending here can only be a closing message. Without it the controller stays on
    // through a chain of glides, and nothing new is sent while `owed_` is set.
    scheduled_ = {};
    if (!owed_) {
        const auto [number, onValue, offValue] = step.portamento;
        scheduled_ = {
            time, {step.channel, number, onValue}, Controller{step.channel, number, offValue}};
    }
}

void NoteOffSlot::ClosePortamento(double time) noexcept {
    if (scheduled_.closing) {
        scheduled_ = {};  // The glide ended before it was switched on.
    } else if (owed_) {
        scheduled_ = {time, *owed_, std::nullopt};
    }
}

}  // namespace kuv
