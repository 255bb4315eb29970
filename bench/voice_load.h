#pragma once

#include <cstdint>
#include <vector>

// The load under which the voices are measured, and which the yardstick gets as well: 36 looping
// voices at different pitches from one mono sample at 32 kHz, rendered at 48 kHz in blocks of 128
// frames on one thread, without effects.

namespace kuv::bench {

inline constexpr int kLoadVoices = 36;
inline constexpr int kBlockFrames = 128;
inline constexpr double kRenderRate = 48000.0;
inline constexpr std::uint32_t kLoadSampleRate = 32000;
/// The note that plays the sample at its own pitch.
inline constexpr int kLoadRootKey = 60;

/// A second of a 500 Hz sine at half of full scale, whose loop is the whole sample.
[[nodiscard]] std::vector<std::int16_t> LoadSample16();
[[nodiscard]] std::vector<float> LoadSample();
/// The peak of the sample, as a share of full scale.
inline constexpr double kLoadAmplitude = 0.5;

/// Voice 0..35 plays this note: three octaves around the root, each note once.
[[nodiscard]] constexpr int LoadNote(int voice) noexcept {
    constexpr int kLowestNote = kLoadRootKey - 18;
    return kLowestNote + voice;
}

/// Seconds are given as blocks.
[[nodiscard]] constexpr int BlocksIn(double seconds) noexcept {
    return static_cast<int>(seconds * kRenderRate / kBlockFrames);
}

}  // namespace kuv::bench
