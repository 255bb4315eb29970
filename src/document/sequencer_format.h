/*
 * Holds the version, names and key tables that the sequencer reader and writer share, so that both
 * use the same spelling and the same ranges. The field tables pair a JSON key with a pointer to a
 * member of TrackDoc, and both sides loop over them; a field added to a table is thereby read and
 * written without further code.
 */
#pragma once

#include <optional>
#include <string_view>

#include "document/sequencer_document.h"

// What the reader and the writer of sequencer documents have to agree on.

namespace kuv::sequencer_format {

// The writer stamps this number on each document, and the reader refuses any higher one.
inline constexpr int kCurrentVersion = 14;

// The tables from here on hold names without values, so a name's position is what ties it to its
// enumerator. Keep the order of the enum, and append rather than insert.
inline constexpr std::string_view kLaneNames[] = {
    "gate", "tie", "notes", "fix", "octave", "velocity", "length", "probability", "cc_a", "cc_b"};
inline constexpr std::string_view kControlTargetNames[] = {"off", "start", "end",       "loop",
                                                           "hpf", "lpf",   "attack",    "release",
                                                           "pan", "level", "loop_mode", "fine"};
inline constexpr std::string_view kDirectionNames[] = {"forward",     "backward", "ping_pong",
                                                       "ping_pong_2", "random",   "smart_random"};
inline constexpr std::string_view kFillModeNames[] = {"empty", "circular", "circular_oct_up",
                                                      "circular_oct_down"};
inline constexpr std::string_view kNotesPoolInputNames[] = {"internal_chord", "midi_in"};

// The member pointer lets one loop handle different fields, as in track.*field.value.
template <typename Value>
struct TrackField {
    std::string_view key;
    Value TrackDoc::*value;
};

struct ClampedTrackField {
    std::string_view key;
    int TrackDoc::*value;
    IntRange range;
};

/// A track must have these, and they are kept as they come.
inline constexpr TrackField<int> kRequiredInts[] = {
    {"octave", &TrackDoc::octave},
    {"transpose", &TrackDoc::transpose},
    {"midiOutputChannel", &TrackDoc::midiOutputChannel},
    {"ccA", &TrackDoc::ccA},
    {"ccB", &TrackDoc::ccB},
};

/// Optional, and clamped in both directions.
inline constexpr ClampedTrackField kClampedInts[] = {
    {"accent_color", &TrackDoc::accentColor, kAccentColorRange},
    {"liveCCA", &TrackDoc::liveCcA, kMidiDataRange},
    {"liveCCB", &TrackDoc::liveCcB, kMidiDataRange},
    {"midiOutOffsetMs", &TrackDoc::midiOutOffsetMs, kTrackOffsetRangeMs},
    {"portamentoCC", &TrackDoc::portamentoCc, kMidiDataRange},
    {"portamentoOnValue", &TrackDoc::portamentoOnValue, kMidiDataRange},
    {"portamentoOffValue", &TrackDoc::portamentoOffValue, kMidiDataRange},
};

// The reader accepts a track without these; the writer puts them all out.
inline constexpr TrackField<bool> kFlags[] = {
    {"mute", &TrackDoc::mute},
    {"solo", &TrackDoc::solo},
    {"poly", &TrackDoc::poly},
};

// A missing key is accepted, but a name that is not in the table makes the track invalid.
inline constexpr TrackField<ControlTarget> kControlTargets[] = {
    {"control_a_target", &TrackDoc::controlATarget},
    {"control_b_target", &TrackDoc::controlBTarget},
};

/// A scene or a pattern outside its range is no choice at all.
[[nodiscard]] constexpr std::optional<int> ChoiceWithin(IntRange range, std::optional<int> choice) {
    // Unlike a clamp, this drops the value: with the range 1..8, a 9 becomes no choice, not 8.
    return choice && range.Contains(*choice) ? choice : std::nullopt;
}

}  // namespace kuv::sequencer_format
