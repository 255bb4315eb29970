/*
 * Turns raw record settings into the gains that the audio thread loads, and the peak of a
 * sub-block into a meter level in decibels.
 */
#include "engine/sampler/record_input.h"

#include <algorithm>
#include <cmath>

#include "engine/sampler/value_curves.h"

namespace kuv {
namespace {

constexpr float kMaxMeterDb = 12.0F;
// The logarithm of 0 is minus infinity, which would drop the meter to its floor at once instead of
// letting it fall.
constexpr float kSilentPeak = 1e-6F;
/// The share of the way down that the meter covers in one sub-block.
constexpr float kMeterFall = 0.12F;

RecordMode ToRecordMode(int number) {
    const auto mode = static_cast<RecordMode>(number);
    return mode == RecordMode::Off || mode == RecordMode::Resample ? mode : RecordMode::Input;
}

}  // namespace

void RecordInput::Set(int mode, int level, int monitor) noexcept {
    mode_ = ToRecordMode(mode);
    gain_ = InputGain(kPercentRange.Clamp(level));
    monitorLevel_ = PercentToGain(kPercentRange.Clamp(monitor));
    if (mode_ == RecordMode::Off) {
        ResetMeter();
    }
}

void RecordInput::UpdateMeter(float peak) noexcept {
    const float previous = meterDb_;
    float level = peak > kSilentPeak ? 20.0F * std::log10(peak) : kSilentMeterDb;
    // From 0 dB, silence gives -96 * 0.12 = -11.52, then about -21.7.
    if (level <= previous) {
        level = previous + (level - previous) * kMeterFall;
    }
    meterDb_.store(std::clamp(level, kSilentMeterDb, kMaxMeterDb), std::memory_order_relaxed);
}

}  // namespace kuv
