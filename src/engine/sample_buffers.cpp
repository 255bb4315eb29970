/*
 * Converts 16-bit samples to floats and rounds values to 12-bit steps on the 16-bit scale.
 */
#include "engine/sample_buffers.h"

#include <algorithm>
#include <cmath>

namespace kuv {

std::vector<float> Int16ToFloat(std::span<const std::int16_t> samples) {
    std::vector<float> converted(samples.size());
    std::ranges::transform(samples, converted.begin(),
                           [](float sample) { return sample * (1.0f / 32768); });
    return converted;
}

std::int16_t QuantizeTo12Bits(double value) noexcept {
    constexpr double kStepSize = 16;
    constexpr double kLowestStep = -2048;
    constexpr double kHighestStep = 2047;
    // NaN is replaced here because it would pass through the clamp into an undefined cast. A value
    // of 24 gives 1.5, rounded to step 2, hence 32.
    const double step = std::isnan(value) ? kLowestStep : std::round(value / kStepSize);
    return static_cast<std::int16_t>(std::clamp(step, kLowestStep, kHighestStep) * kStepSize);
}

}  // namespace kuv
