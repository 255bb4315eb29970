#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Small sound-making units for the factory samples. Each is a value: set it up, then call it once
// per frame. Nothing here is random in a way that depends on the platform, so every build makes
// the same sounds.

namespace kuv::factory {

inline constexpr double kTwoPi = 6.283185307179586;

/// White noise in -1..1 from a fixed seed (xorshift32).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_{seed == 0 ? 1u : seed} {}
    [[nodiscard]] double Next() noexcept;

private:
    std::uint32_t state_;
};

/// A sine whose frequency may change from frame to frame.
class SineOscillator {
public:
    [[nodiscard]] double Next(double frequencyHz, double rateHz) noexcept;

private:
    double phase_ = 0.0;  ///< In cycles, 0..1.
};

/// A sawtooth with its steps rounded off (PolyBLEP), so that low notes do not alias audibly.
class SawOscillator {
public:
    explicit SawOscillator(double phase = 0.0) : phase_{phase} {}
    [[nodiscard]] double Next(double frequencyHz, double rateHz) noexcept;

private:
    double phase_;
};

/// A two-pole state-variable filter (Chamberlin's topology, as in Hal Chamberlin, "Musical
/// Applications of Microprocessors", 1985). `damping` is 1/Q: 2 is very soft, 0.2 rings.
class StateVariableFilter {
public:
    struct Outputs {
        double lowpass;
        double bandpass;
        double highpass;
    };
    [[nodiscard]] Outputs Next(double input, double cutoffHz, double damping,
                               double rateHz) noexcept;

private:
    double low_ = 0.0;
    double band_ = 0.0;
};

/// exp(-t / tau): the decay of a struck or plucked sound.
[[nodiscard]] double Decay(double seconds, double tauSeconds) noexcept;

/// A linear rise over `attackSeconds`, then 1.
[[nodiscard]] double Rise(double seconds, double attackSeconds) noexcept;

/// Scales the sound so that its largest magnitude is `peak` (0..1).
void Normalize(std::span<double> sound, double peak) noexcept;

/// Rounds to 16 bits, clipping anything beyond full scale.
[[nodiscard]] std::vector<std::int16_t> ToPcm16(std::span<const double> sound);

}  // namespace kuv::factory
