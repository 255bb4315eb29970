#pragma once

#include "document/sequencer_document.h"

// Whole-pattern edits of the sequencer panel's tools. A pattern read from a file may hold any
// number: each edit clamps a last step to the steps a lane can have, and a value to its lane's
// range, before it computes with them.

namespace kuv::vst3 {

/// A lane's last step as the edits use it: 0 for none (0 or less in a file), else at most 64.
[[nodiscard]] int UsableLastStep(const LaneDoc& lane) noexcept;

/// Moves the notes of the steps that the gate lane plays by `delta` semitones. A note that leaves
/// -12..12 wraps by an octave, which the octave lane takes up as far as -3..3 allow. With `chords`
/// (a poly track whose notes lane keeps lists), every note of a step moves, clamped, not wrapped.
void TransposePattern(PatternDoc& pattern, int delta, bool chords);

/// Turns every lane by one step within its last step; the steps beyond stay.
void RotatePattern(PatternDoc& pattern, bool left);

/// Plays every lane twice: its steps are copied after its last step, which doubles up to 64.
void DoublePattern(PatternDoc& pattern);

/// Halves every lane's last step, keeping at least one; no value changes.
void HalvePattern(PatternDoc& pattern);

/// Sets the first value of a notes step's list, as a step value of the notes lane is set.
void SetFirstListValue(LaneDoc& notes, int step, int value);

}  // namespace kuv::vst3
