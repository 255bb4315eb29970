#pragma once

#include <array>

#include "engine/int_range.h"
#include "engine/limits.h"
#include "engine/slot_record.h"

// The physical values behind the integer settings. A setting is within its range, which is 0..100
// unless stated, and a sample rate is above 0.

namespace kuv {

inline constexpr double kPercent = 0.01;
inline constexpr double kSemitonesPerOctave = 12.0;

/// A glide and a moving cutoff advance once in this many frames.
inline constexpr int kControlPeriodFrames = 16;

[[nodiscard]] float DecibelsToGain(int decibels) noexcept;
[[nodiscard]] constexpr float PercentToGain(int percent) noexcept {
    return static_cast<float>(percent) * 0.01F;
}
/// Silent at 0, then -48 dB at 1, unity at 50 and +12 dB at 100.
[[nodiscard]] float InputGain(int level) noexcept;
/// From about -18 dB at 1 to unity at 127.
[[nodiscard]] float VelocityGain(int velocity) noexcept;
/// 0 to 24 dB.
[[nodiscard]] float DriveGain(int drive) noexcept;

/// How much faster than recorded the slot plays `note`.
[[nodiscard]] double PitchRatio(const SlotParamRecord& params, int note) noexcept;
/// Seven semitones each way for -1..1.
[[nodiscard]] double BendRatio(double bend) noexcept;
/// What a control period leaves of a glide's distance. `time` is above 0.
[[nodiscard]] double GlideDecay(int time, double sampleRate) noexcept;

/// Up to 2 seconds.
[[nodiscard]] double AttackFrames(int attack, double sampleRate) noexcept;
/// Up to 4 seconds.
[[nodiscard]] double ReleaseFrames(int release, double sampleRate) noexcept;

/// 0.05 to 25 Hz.
[[nodiscard]] double LfoHz(int rate) noexcept;
/// Up to 2 seconds.
[[nodiscard]] double LfoFadeFrames(int delay, double sampleRate) noexcept;

/// 20 Hz to 8 kHz.
[[nodiscard]] double HighPassHz(int cutoff) noexcept;
/// 200 Hz to 16 kHz.
[[nodiscard]] double LowPassHz(int cutoff) noexcept;
/// The Q of each stage: a Butterworth filter, whose last stage the resonance raises to a Q of 10.
[[nodiscard]] std::array<double, 2> HighPassQs(int resonance) noexcept;
[[nodiscard]] std::array<double, 3> LowPassQs(int resonance) noexcept;

/// The share of the way to its target that a value covers in `frames` when it follows a knob,
/// with a time constant of 3 ms.
[[nodiscard]] double SmoothingStep(int frames, double sampleRate) noexcept;

}  // namespace kuv
