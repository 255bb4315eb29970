#include "factory/kit.h"

#include <cmath>

#include "factory/synthesis.h"

namespace kuv::factory {
namespace {

constexpr double kRate = kKitRateHz;
constexpr double kPeak = 0.89;  // -1 dBFS, so that the 12-bit steps of an import cannot clip.

std::vector<double> Silence(double seconds) {
    return std::vector<double>(static_cast<std::size_t>(seconds * kRate));
}

double TimeOf(std::size_t frame) {
    return static_cast<double>(frame) / kRate;
}

/// Six square waves at the inharmonic ratios of a struck cymbal, for the metallic part of hats.
double MetallicPartials(double seconds) {
    constexpr double kPartialsHz[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    constexpr double kBrightening = 1.9;  // Moves the cluster up to where hats sit.
    double sum = 0.0;
    for (const double hz : kPartialsHz) {
        sum += std::sin(kTwoPi * hz * kBrightening * seconds) >= 0.0 ? 1.0 : -1.0;
    }
    return sum / 6.0;
}

std::vector<double> MakeHat(double decaySeconds, double lengthSeconds, std::uint32_t seed) {
    std::vector<double> sound = Silence(lengthSeconds);
    Noise noise{seed};
    StateVariableFilter highpass;
    StateVariableFilter steeper;
    StateVariableFilter shine;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = TimeOf(i);
        const double source = 0.6 * MetallicPartials(t) + 0.5 * noise.Next();
        // Two stages, so that the square waves' low harmonics do not ring through.
        const double once = highpass.Next(source, 6500.0, 1.2, kRate).highpass;
        const double high = steeper.Next(once, 6500.0, 1.2, kRate).highpass;
        const double ring = shine.Next(high, 9000.0, 0.5, kRate).bandpass;
        sound[i] = (high + 0.4 * ring) * Decay(t, decaySeconds) * Rise(t, 0.0005);
    }
    Normalize(sound, kPeak * 0.8);
    return sound;
}

}  // namespace

std::vector<double> MakeKick() {
    std::vector<double> sound = Silence(0.5);
    SineOscillator body;
    Noise noise{0x4B1C};
    StateVariableFilter click;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = TimeOf(i);
        // The pitch falls fast from a knock to a low thump.
        const double pitchHz = 47.0 + 120.0 * Decay(t, 0.03) + 30.0 * Decay(t, 0.004);
        const double thump = body.Next(pitchHz, kRate) * Decay(t, 0.3) * Rise(t, 0.001);
        const double knock =
            click.Next(noise.Next(), 3000.0, 1.0, kRate).bandpass * Decay(t, 0.004);
        sound[i] = std::tanh(1.8 * (thump + 0.5 * knock));
    }
    Normalize(sound, kPeak);
    return sound;
}

std::vector<double> MakeSnare() {
    std::vector<double> sound = Silence(0.35);
    SineOscillator low;
    SineOscillator high;
    Noise noise{0x5A4E};
    StateVariableFilter wires;
    StateVariableFilter air;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = TimeOf(i);
        const double drum = 0.7 * low.Next(180.0 + 40.0 * Decay(t, 0.01), kRate) * Decay(t, 0.05) +
                            0.35 * high.Next(330.0, kRate) * Decay(t, 0.03);
        const auto rattle = wires.Next(noise.Next(), 4200.0, 0.9, kRate);
        const double hiss =
            air.Next(0.8 * rattle.highpass + 0.6 * rattle.bandpass, 7000.0, 1.4, kRate).lowpass;
        const double snares = hiss * Decay(t, 0.08);
        sound[i] = std::tanh(1.4 * (drum + snares)) * Rise(t, 0.0007);
    }
    Normalize(sound, kPeak);
    return sound;
}

std::vector<double> MakeClosedHat() {
    return MakeHat(0.022, 0.15, 0xC105);
}

std::vector<double> MakeOpenHat() {
    return MakeHat(0.2, 0.7, 0x0FE4);
}

std::vector<double> MakeClap() {
    std::vector<double> sound = Silence(0.4);
    Noise noise{0xC1A9};
    StateVariableFilter band;
    // Several hands a few milliseconds apart, then the room.
    constexpr double kHandsSeconds[] = {0.0, 0.011, 0.021, 0.034};
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = TimeOf(i);
        double hands = 0.0;
        for (const double start : kHandsSeconds) {
            hands += t >= start ? Decay(t - start, 0.006) : 0.0;
        }
        const double tail = t >= kHandsSeconds[3] ? 0.6 * Decay(t - kHandsSeconds[3], 0.12) : 0.0;
        sound[i] = band.Next(noise.Next(), 1300.0, 0.7, kRate).bandpass * (hands + tail);
    }
    Normalize(sound, kPeak);
    return sound;
}

std::vector<double> MakeBass() {
    constexpr double kC2Hz = 65.40639;
    constexpr double kDetune = 1.004;  // Seven cents, for a slow beat between the two saws.
    std::vector<double> sound = Silence(1.6);
    SawOscillator first;
    SawOscillator second{0.37};
    SineOscillator sub;
    StateVariableFilter filter;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = TimeOf(i);
        const double saws = first.Next(kC2Hz, kRate) + second.Next(kC2Hz * kDetune, kRate);
        const double cutoffHz = 220.0 + 1600.0 * Decay(t, 0.09);
        const double tone = filter.Next(0.5 * saws, cutoffHz, 0.45, kRate).lowpass;
        const double level = 0.75 + 0.25 * Decay(t, 0.25);
        const double fadeOut = std::min(1.0, (1.6 - t) / 0.1);
        sound[i] = std::tanh(1.3 * (tone + 0.6 * sub.Next(kC2Hz, kRate))) * level * fadeOut *
                   Rise(t, 0.002);
    }
    Normalize(sound, kPeak);
    return sound;
}

std::vector<double> MakeTone() {
    // Three slightly detuned voices of 261, 262 and 263 cycles per loop, each a soft sawtooth
    // made of whole harmonics: every partial completes whole cycles in the loop, so it has no seam.
    constexpr int kCentreCycles = 262;
    constexpr int kHarmonics = 30;
    std::vector<double> sound(kToneLoopFrames);
    Noise phases{0x70E};
    for (const int cycles : {kCentreCycles - 1, kCentreCycles, kCentreCycles + 1}) {
        for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
            // A gentle slope, and a darker top, than a plain sawtooth's 1/h.
            const double amplitude = 1.0 / (harmonic * (1.0 + harmonic * harmonic / 60.0));
            const double phase = kTwoPi * phases.Next();
            const double cyclesPerFrame = static_cast<double>(cycles) * harmonic / kToneLoopFrames;
            for (int i = 0; i < kToneLoopFrames; ++i) {
                sound[i] += amplitude * std::sin(kTwoPi * cyclesPerFrame * i + phase);
            }
        }
    }
    // One slow swell per loop keeps the held tone alive.
    for (int i = 0; i < kToneLoopFrames; ++i) {
        sound[i] *= 0.85 + 0.15 * std::sin(kTwoPi * i / kToneLoopFrames);
    }
    Normalize(sound, kPeak);
    return sound;
}

}  // namespace kuv::factory
