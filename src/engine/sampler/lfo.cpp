#include "engine/sampler/lfo.h"

#include <algorithm>
#include <cmath>

#include "engine/sampler/series.h"
#include "engine/sampler/value_curves.h"

namespace kuv {

void Lfo::Configure(const LfoSettings& settings) noexcept {
    if (settings != settings_) {
        settings_ = settings;
        increment_ = LfoHz(settings.rate) / settings.sampleRate;
    }
}

void Lfo::Render(LfoChunk& chunk, int frames) noexcept {
    chunk.target.reset();
    if (settings_.depth > 0 && settings_.target != LfoTarget::Loop) {
        chunk.target = settings_.target;
        double* values = chunk.values.data();
        const double phase = phase_;
        const double increment = increment_;
        const double depth = settings_.depth * kPercent;
        for (int frame = 0; frame < frames; ++frame) {
            values[frame] = SineOfTurns(phase + frame * increment) * depth;
        }
        const double fadeFrames = LfoFadeFrames(settings_.delay, settings_.sampleRate);
        for (int frame = 0; frame < frames && age_ + frame < fadeFrames; ++frame) {
            values[frame] *= (age_ + frame) / fadeFrames;
        }
        if (settings_.target == LfoTarget::Pitch) {
            for (int frame = 0; frame < frames; ++frame) {
                values[frame] = SmallPitchFactor(values[frame]);
            }
        }
    }
    Advance(frames);
}

void Lfo::Advance(int frames) noexcept {
    phase_ += frames * increment_;
    phase_ -= std::floor(phase_);
    age_ += frames;
}

int Lfo::LoopOffset() const noexcept {
    if (settings_.target != LfoTarget::Loop) {
        return 0;
    }
    return static_cast<int>(
        std::lround(SineOfTurns(phase_) * settings_.depth * kPerMillePerPercent));
}

}  // namespace kuv
