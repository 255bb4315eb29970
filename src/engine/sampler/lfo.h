#pragma once

#include <optional>

#include "engine/sampler/chunk.h"
#include "engine/sampler/lfo_course.h"
#include "engine/slot_record.h"

namespace kuv {

/// The numbers are those of the slot's knobs, 0..100.
struct LfoSettings {
    int rate = 0;
    int depth = 0;
    int delay = 0;
    LfoTarget target = LfoTarget::Pitch;
    double sampleRate = 0.0;

    bool operator==(const LfoSettings&) const = default;
};

/// What an LFO does in a chunk.
struct LfoChunk {
    /// Nothing when the depth is 0.
    std::optional<LfoTarget> target;
    LfoCourse course;
    /// The pitch factor of each frame, worked out only for the pitch.
    Chunk<double> pitchFactors;

    /// Null unless the pitch is modulated.
    [[nodiscard]] const double* PitchFactors() const noexcept {
        return target == LfoTarget::Pitch ? pitchFactors.data() : nullptr;
    }
    /// In whole ranges of the low-pass knob. Null unless the low-pass is modulated.
    [[nodiscard]] const LfoCourse* CutoffOffsets() const noexcept {
        return target == LfoTarget::Lpf ? &course : nullptr;
    }
};

/// A sine that fades in. At full depth it moves the pitch by a semitone each way, and the cutoff
/// and the loop point over their whole range.
class Lfo {
public:
    void Configure(const LfoSettings& settings) noexcept;
    void Restart() noexcept { phase_ = age_ = 0.0; }

    void Render(LfoChunk& chunk, int frames) noexcept;
    void Advance(int frames) noexcept;
    /// What it adds to the loop point now, in per mille; 0 for another target.
    [[nodiscard]] int LoopOffset() const noexcept;

private:
    LfoSettings settings_;
    double increment_ = 0.0;  ///< Turns for each frame.
    double phase_ = 0.0;      ///< In turns.
    double age_ = 0.0;        ///< Frames since the restart.
};

}  // namespace kuv
