#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kuv {

/// One channel of audio, nominally -1..1.
struct FloatSampleBuffer {
    std::vector<float> samples;
    double sampleRate = 0;

    [[nodiscard]] int Frames() const noexcept { return static_cast<int>(samples.size()); }
};

/// One channel of 16-bit audio.
struct Pcm16Buffer {
    std::vector<std::int16_t> samples;
    std::uint32_t sampleRate = 0;
};

/// Each sample times 1/32768.
[[nodiscard]] std::vector<float> Int16ToFloat(std::span<const std::int16_t> samples);

/// The nearest 12-bit step of a value on the 16-bit scale: a multiple of 16 in -32768..32752.
/// Halves round away from zero, and NaN gives the lowest step.
[[nodiscard]] std::int16_t QuantizeTo12Bits(double value) noexcept;

}  // namespace kuv
