#pragma once

#include <span>

namespace kuv {

/// A second-order section in transposed direct form II, for one signal or for several side by side.
template <typename Value>
struct BasicBiquad {
    Value b0, b1, b2, a1, a2;
    Value s1, s2;

    Value Process(Value in) noexcept {
        const Value out = b0 * in + s1;
        s1 = b1 * in - a1 * out + s2;
        s2 = b2 * in - a2 * out;
        return out;
    }
};

using Biquad = BasicBiquad<double>;

enum class FilterKind { HighPass, LowPass };

/// Tunes each stage to the cutoff with its own Q, and keeps the memories. The recipes are those of
/// R. Bristow-Johnson's Audio EQ Cookbook.
void SetBiquads(std::span<Biquad> stages, FilterKind kind, double cutoffHz,
                std::span<const double> qs, double sampleRate) noexcept;

/// Fills a low-pass's memories as if its input had always been `level`.
void SettleLowPass(Biquad& stage, double level) noexcept;

}  // namespace kuv
