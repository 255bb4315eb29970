#pragma once

// The master knob's curve: +12 dB over the upper half of its travel, in a straight line, and
// -48 dB over the lower half, finest near 0 dB.

namespace kuv::vst3 {

inline constexpr int kMasterKnobMax = 1000;

/// Whole decibels, -48..12, for a knob value; one beyond the knob's travel counts as its end.
[[nodiscard]] int MasterDbFromKnob(double knobValue);

/// The knob value for -48..12 dB.
[[nodiscard]] int MasterKnobFromDb(int db);

}  // namespace kuv::vst3
