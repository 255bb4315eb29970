#pragma once

#include <vector>

namespace kuv {

/// A slot's mono sample. It has at least one frame and a rate above 0.
struct FloatSampleBuffer {
    std::vector<float> samples;
    double rateHz = 0.0;

    [[nodiscard]] int Frames() const noexcept { return static_cast<int>(samples.size()); }
};

}  // namespace kuv
