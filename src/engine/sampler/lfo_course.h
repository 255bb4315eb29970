#pragma once

#include "engine/sampler/series.h"

namespace kuv {

/// An LFO's way through one chunk, from which the value of any of its frames can be read without
/// working out the others. The low-pass needs no more than one frame in a control period.
struct LfoCourse {
    double phase = 0.0;       ///< In turns, at the first frame.
    double increment = 0.0;   ///< Turns for each frame.
    double depth = 0.0;       ///< 0..1.
    double age = 0.0;         ///< Frames since the LFO's restart, at the first frame.
    double fadeFrames = 0.0;  ///< How long it takes to fade in; 0 for not at all.

    /// -1..1, the same at every frame as when the whole chunk is worked out.
    [[nodiscard]] double At(int frame) const noexcept {
        const double value = SineOfTurns(phase + frame * increment) * depth;
        const double frameAge = age + frame;
        return frameAge < fadeFrames ? value * (frameAge / fadeFrames) : value;
    }
};

}  // namespace kuv
