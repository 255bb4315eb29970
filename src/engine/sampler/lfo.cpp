/*
 * Keeps a sine's phase and age, and turns them into what modulates a chunk. Render hands out a
 * course for the low-pass and ready factors for the pitch, while the loop point is read through
 * LoopOffset instead.
 */
#include "engine/sampler/lfo.h"

#include <algorithm>
#include <cmath>

#include "engine/sampler/series.h"
#include "engine/sampler/value_curves.h"

namespace kuv {
namespace {

/// The same as `LfoCourse::At` and then `SmallPitchFactor`, a stage at a time, so that the
/// compiler can vectorise each of them.
void RenderPitchFactors(const LfoCourse course, double* factors, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        factors[frame] = SineOfTurns(course.phase + frame * course.increment) * course.depth;
    }
    // With a fade of 0 frames the loop is not entered, so nothing is divided by 0.
    for (int frame = 0; frame < frames && course.age + frame < course.fadeFrames; ++frame) {
        factors[frame] *= (course.age + frame) / course.fadeFrames;
    }
    for (int frame = 0; frame < frames; ++frame) {
        factors[frame] = SmallPitchFactor(factors[frame]);
    }
}

}  // namespace

// The phase and the age stay, so a new rate carries on from the present point of the sine.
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
        chunk.course = {.phase = phase_,
                        .increment = increment_,
                        .depth = settings_.depth * kPercent,
                        .age = age_,
                        .fadeFrames = LfoFadeFrames(settings_.delay, settings_.sampleRate)};
        if (settings_.target == LfoTarget::Pitch) {
            RenderPitchFactors(chunk.course, chunk.pitchFactors.data(), frames);
        }
    }
    // Comes after the course has taken the phase of the first frame. It also runs at depth 0, so
    // the LFO keeps time while it does nothing.
    Advance(frames);
}

void Lfo::Advance(int frames) noexcept {
    phase_ += frames * increment_;
    // Keeps the phase within one turn: 1.25 becomes 0.25.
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
