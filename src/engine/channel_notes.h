#pragma once

#include <array>
#include <bitset>

#include "engine/limits.h"

namespace kuv {

/// One bit for each note number.
using NoteFlags = std::bitset<kMidiNoteCount>;

/// One bit for each note of each MIDI channel: `notes[channel][note]`.
using ChannelNotes = std::array<NoteFlags, kMidiChannelCount>;

}  // namespace kuv
