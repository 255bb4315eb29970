/*
 * Generates and shapes sound one frame at a time, then prepares the whole buffer for a file. The
 * oscillators, the noise and the filter carry their state from call to call, so each voice needs
 * its own object and one call per frame, in order. Decay and Rise depend on nothing but the time
 * given. Normalize belongs before ToPcm16, which clips what is still too loud.
 */
#include "factory/synthesis.h"

#include <algorithm>
#include <cmath>

namespace kuv::factory {

double Noise::Next() noexcept {
    // These shifts never turn a nonzero state into zero, and zero would repeat for ever; hence the
    // constructor's replacement of seed 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    constexpr double kHalfRange = 2147483648.0;
    // The state runs from 1 to 2^32 - 1, so the quotient lies between 0 and 2. A state of
    // 2147483648 gives exactly 0.
    return static_cast<double>(state_) / kHalfRange - 1.0;
}

double SineOscillator::Next(double frequencyHz, double rateHz) noexcept {
    const double value = std::sin(kTwoPi * phase_);
    phase_ += frequencyHz / rateHz;
    // Keeping only the fraction holds the phase in 0..1, so precision does not fade over a long
    // sound.
    phase_ -= std::floor(phase_);
    return value;
}

double SawOscillator::Next(double frequencyHz, double rateHz) noexcept {
    const double step = frequencyHz / rateHz;
    double value = 2.0 * phase_ - 1.0;
    // The two-sample polynomial correction around the wrap (Välimäki and Huovilainen, 2007).
    if (phase_ < step) {
        // Just after the wrap `t` runs from 0 to 1. At phase 0 the raw value -1 is corrected by +1
        // to 0, and at `t` = 1 the correction has faded to nothing.
        const double t = phase_ / step;
        value -= t + t - t * t - 1.0;
    } else if (phase_ > 1.0 - step) {
        // Just before the wrap `t` runs from -1 to 0, and the raw value near 1 is drawn down
        // towards 0, where the other branch takes over.
        const double t = (phase_ - 1.0) / step;
        value -= t * t + t + t + 1.0;
    }
    phase_ += step;
    phase_ -= std::floor(phase_);
    return value;
}

StateVariableFilter::Outputs StateVariableFilter::Next(double input, double cutoffHz,
                                                       double damping, double rateHz) noexcept {
    // Stable while the tuning coefficient stays below about 1, that is up to a sixth of the rate.
    const double tuning = 2.0 * std::sin(kTwoPi * std::min(cutoffHz, rateHz / 6.0) / 2.0 / rateHz);
    // The order is part of the filter: the low output uses the last frame's band, the high one
    // uses the new low, and the band then uses the new high.
    low_ += tuning * band_;
    const double high = input - low_ - damping * band_;
    band_ += tuning * high;
    return {low_, band_, high};
}

double Decay(double seconds, double tauSeconds) noexcept {
    return std::exp(-seconds / tauSeconds);
}

double Rise(double seconds, double attackSeconds) noexcept {
    // An attack of 0 is answered by the first test, so nothing is divided by zero.
    return seconds >= attackSeconds ? 1.0 : seconds / attackSeconds;
}

void Normalize(std::span<double> sound, double peak) noexcept {
    double largest = 0.0;
    for (const double value : sound) {
        largest = std::max(largest, std::abs(value));
    }
    // Silence and an empty sound stay as they are; scaling them would divide by zero.
    if (largest > 0.0) {
        for (double& value : sound) {
            value *= peak / largest;
        }
    }
}

std::vector<std::int16_t> ToPcm16(std::span<const double> sound) {
    std::vector<std::int16_t> samples(sound.size());
    std::ranges::transform(sound, samples.begin(), [](double value) {
        // Clamping comes first so that the result fits 16 bits. The scale is symmetric: -1.0
        // becomes -32767, and 0.5 becomes 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
    });
    return samples;
}

}  // namespace kuv::factory
