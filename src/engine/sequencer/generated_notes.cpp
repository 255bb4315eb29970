/*
 * Collects a block's messages and tracks which notes they leave sounding, so that a full list can
 * still take the note-offs that matter.
 */
#include "engine/sequencer/generated_notes.h"

namespace kuv {
namespace {

using Kind = EngineEvent::Kind;

// Gives the bit within a word; the caller picks the word. Note 70 is bit 6 of word 1.
std::uint64_t NoteBit(int note) {
    return std::uint64_t{1} << (note % kNotesPerWord);
}

}  // namespace

void GeneratedNoteList::Append(const GeneratedNote& note) noexcept {
    if (!HasRoomFor(note)) {
        return;
    }
    notes_[count_++] = note;
    if (note.track != kNoTrack && note.kind != Kind::Controller) {
        std::uint64_t& word = sounding_[note.track][note.data1 / kNotesPerWord];
        word = note.kind == Kind::NoteOn ? word | NoteBit(note.data1) : word & ~NoteBit(note.data1);
    }
}

bool GeneratedNoteList::HasRoomFor(const GeneratedNote& note) const noexcept {
    if (count_ < kCapacity) {
        return true;
    }
    return count_ < notes_.size() && note.kind == Kind::NoteOff && note.track != kNoTrack &&
           (sounding_[note.track][note.data1 / kNotesPerWord] & NoteBit(note.data1)) != 0;
}

}  // namespace kuv
