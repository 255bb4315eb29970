/*
 * Converts integer settings into gains, pitch ratios, frame counts, frequencies and filter Qs. The
 * functions keep no state and do not clamp, so callers must pass settings within their ranges.
 * Gains and frequencies follow exponential curves, while glide, attack and release times grow with
 * the square of the setting.
 */
#include "engine/sampler/value_curves.h"

#include <cmath>

namespace kuv {
namespace {

/// From `first` at 0 to `span` times as much at 100, in equal ratios.
double Exponential(double first, double span, int setting) {
    // For the LFO rate, 50 gives 0.05 * sqrt(500), about 1.12 Hz.
    return first * std::pow(span, setting / 100.0);
}

}  // namespace

float DecibelsToGain(int decibels) noexcept {
    return static_cast<float>(std::pow(10.0, decibels * 0.05));
}

float InputGain(int level) noexcept {
    constexpr int kUnity = 50;
    // The curve below would give about -49 dB at 0 rather than silence.
    if (level == 0) {
        return 0.0F;
    }
    // Two slopes meet at unity: 49 steps of 0.04897959 make up the 2.4, and above 50 a level of 75
    // gives 10^0.3, about 2.
    return std::pow(10.0F, level <= kUnity ? static_cast<float>(level - 1) * 0.04897959F - 2.4F
                                           : static_cast<float>(level - kUnity) * 0.012F);
}

float VelocityGain(int velocity) noexcept {
    // Velocity 64 comes to about -7.8 dB. Above 127 the softness would be negative, and its
    // fractional power not a number.
    const double softness = 1.0 - velocity / double{kMaxMidiValue};
    return static_cast<float>(std::pow(10.0, -0.9 * std::pow(softness, 1.2)));
}

float DriveGain(int drive) noexcept {
    return static_cast<float>(std::pow(10.0, 0.012 * drive));
}

double PitchRatio(const SlotParamRecord& params, int note) noexcept {
    const int semitones = note - params.root_key + params.coarse;
    // The divisor is a double, so single semitones are not lost. Seven semitones above the root,
    // with coarse at -7 and octave at 1, give a ratio of 2.
    return std::exp2(semitones / kSemitonesPerOctave + params.octave + params.fine / 1200.0);
}

double BendRatio(double bend) noexcept {
    return std::exp2(bend * (7.0 / kSemitonesPerOctave));
}

double GlideDecay(int time, double sampleRate) noexcept {
    // The glide time of up to 2 seconds is three time constants.
    return std::exp(-kControlPeriodFrames / (time * time * (0.0002 / 3.0) * sampleRate));
}

double AttackFrames(int attack, double sampleRate) noexcept {
    // Squaring gives short times finer steps: 10 is 0.02 s and 50 is 0.5 s, or 24000 frames at 48
    // kHz.
    return attack * attack * sampleRate * 0.0002;
}

double ReleaseFrames(int release, double sampleRate) noexcept {
    return release * release * 0.0004 * sampleRate;
}

double LfoHz(int rate) noexcept {
    return Exponential(0.05, 500.0, rate);
}

double LfoFadeFrames(int delay, double sampleRate) noexcept {
    return delay * 0.02 * sampleRate;
}

double HighPassHz(int cutoff) noexcept {
    return Exponential(20.0, 400.0, cutoff);
}

double LowPassHz(int cutoff) noexcept {
    return Exponential(200.0, 80.0, cutoff);
}

std::array<double, 2> HighPassQs(int resonance) noexcept {
    return {0.541196100146197, Exponential(1.3065629648763766, 7.653668647301796, resonance)};
}

std::array<double, 3> LowPassQs(int resonance) noexcept {
    return {0.5176380902050415, 0.7071067811865476,
            Exponential(1.9318516525781366, 5.176380902050415, resonance)};
}

double SmoothingStep(int frames, double sampleRate) noexcept {
    // At 48 kHz, 48 frames cover about 28 % of the way. Two steps of 24 frames arrive at the same
    // point, so the block size does not change the speed.
    return 1.0 - std::exp(-frames / 0.003 / sampleRate);
}

}  // namespace kuv
