/*
 * Generates the test sine in 16 bits and derives the float version from those rounded values, so
 * both carry the same signal.
 */
#include "voice_load.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kuv::bench {

std::vector<std::int16_t> LoadSample16() {
    constexpr double kToneHz = 500.0;
    constexpr double kFullScale = 32767.0;
    std::vector<std::int16_t> sample(kLoadSampleRate);
    for (std::size_t frame = 0; frame < sample.size(); ++frame) {
        // A period is 32000 / 500 = 64 frames, so the sample holds 500 whole ones and loops
        // without a jump.
        const double turns = kToneHz * static_cast<double>(frame) / kLoadSampleRate;
        sample[frame] = static_cast<std::int16_t>(
            std::lround(kLoadAmplitude * kFullScale * std::sin(2.0 * std::numbers::pi * turns)));
    }
    return sample;
}

std::vector<float> LoadSample() {
    const std::vector<std::int16_t> pcm = LoadSample16();
    std::vector<float> sample(pcm.size());
    std::ranges::transform(pcm, sample.begin(),
                           [](std::int16_t value) { return static_cast<float>(value) / 32768.0F; });
    return sample;
}

}  // namespace kuv::bench
