/*
 * Computes the coefficients of a chain of filter stages and the memories that let a low-pass start
 * without a transient.
 */
#include "engine/sampler/biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kuv {

void SetBiquads(std::span<Biquad> stages, FilterKind kind, double cutoffHz,
                std::span<const double> qs, double sampleRate) noexcept {
    // Safely below half the sample rate.
    constexpr double kMaxCutoffShare = 0.45;
    const double w0 =
        2.0 * std::numbers::pi * std::min(cutoffHz, kMaxCutoffShare * sampleRate) / sampleRate;
    const double sine = std::sin(w0);
    const double cosine = std::cos(w0);
    // Both kinds share the formula below, since b0 and b2 are half the size of b1 and only the
    // sign of b1 differs.
    const double b1 = kind == FilterKind::LowPass ? 1.0 - cosine : -(1.0 + cosine);
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const double alpha = sine / (2.0 * qs[index]);
        const double a0 = 1.0 + alpha;
        Biquad& stage = stages[index];
        stage.b0 = stage.b2 = std::abs(b1) / 2.0 / a0;
        stage.b1 = b1 / a0;
        stage.a1 = -2.0 * cosine / a0;
        stage.a2 = (1.0 - alpha) / a0;
    }
}

void SettleLowPass(Biquad& stage, double level) noexcept {
    // With a constant input the output equals it, so s2 is (b2 - a2) * level, and s1 is (b1 - a1)
    // * level plus s2.
    stage.s1 = (stage.b1 + stage.b2 - stage.a1 - stage.a2) * level;
    stage.s2 = (stage.b2 - stage.a2) * level;
}

}  // namespace kuv
