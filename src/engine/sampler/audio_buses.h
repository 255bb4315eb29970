#pragma once

#include <array>

#include "engine/limits.h"

namespace kuv {

/// Both channels are null when the bus is missing, and the same when it has only one.
struct StereoBus {
    float* left = nullptr;
    float* right = nullptr;

    [[nodiscard]] bool Exists() const noexcept { return left != nullptr; }
    [[nodiscard]] StereoBus From(int frame) const noexcept {
        return Exists() ? StereoBus{left + frame, right + frame} : StereoBus{};
    }

    /// Calls `visit` once with each channel that there is.
    template <typename Visit>
    void ForEachChannel(Visit visit) const {
        if (left) {
            visit(left);
        }
        if (right != left) {
            visit(right);
        }
    }
};

/// The host's buffers for a stretch of frames. The input may share its memory with an output.
struct AudioBuses {
    /// The sampling input; null is silence.
    const float* input = nullptr;
    std::array<StereoBus, kOutputBusCount> outputs{};

    [[nodiscard]] const StereoBus& Main() const noexcept { return outputs.front(); }
    [[nodiscard]] AudioBuses From(int frame) const noexcept {
        AudioBuses later{input ? input + frame : nullptr};
        for (int bus = 0; bus < kOutputBusCount; ++bus) {
            later.outputs[bus] = outputs[bus].From(frame);
        }
        return later;
    }
};

}  // namespace kuv
