/*
 * Works out a voice's gain on each side and adds the voice to the stereo bus. Start fixes the
 * spread and the velocity gain, Follow sets targets from the slot's settings, and Mix glides
 * towards them frame by frame.
 */
#include "engine/sampler/output_gains.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/sampler/chunk.h"
#include "engine/sampler/value_curves.h"

namespace kuv {

void OutputGains::Start(const SlotParamRecord& params, int velocity, int spreadOffset,
                        double sampleRate) noexcept {
    constexpr int kCentre = 50;
    // Equal power: an offset of 0 gives both sides about 0.707, and -50 gives the left 1 and the
    // right 0.
    const double angle = (kCentre + spreadOffset) * (std::numbers::pi / 2.0 * kPercent);
    left_.spread = static_cast<float>(std::cos(angle));
    right_.spread = static_cast<float>(std::sin(angle));
    smoothing_ = static_cast<float>(SmoothingStep(1, sampleRate));
    velocityGain_ = VelocityGain(velocity);
    // Set directly because Follow skips an unchanged share, although a new note's velocity gain
    // differs. Follow then needs the result and the spreads above.
    SetVelocityShare(params.vel_to_level);
    Follow(params);
    left_.gain = left_.target;
    right_.gain = right_.target;
}

void OutputGains::Follow(const SlotParamRecord& params) noexcept {
    if (params.vel_to_level != velocityShare_) {
        SetVelocityShare(params.vel_to_level);
    }
    // Panning only turns the far side down.
    const float pan = PercentToGain(params.output_pan);
    const float level = PercentToGain(params.output_level);
    // A pan of 0.25 leaves the left at full level and halves the right.
    left_.target = velocityLevel_ * left_.spread * std::min(1.0F, 2.0F * (1.0F - pan)) * level;
    right_.target = velocityLevel_ * right_.spread * std::min(1.0F, 2.0F * pan) * level;
}

void OutputGains::Mix(const float* samples, const float* envelope, const StereoBus& bus,
                      int frames) noexcept {
    Chunk<float> gains;
    left_.Render(gains.data(), frames, smoothing_);
    for (int frame = 0; frame < frames; ++frame) {
        bus.left[frame] += gains[frame] * envelope[frame] * samples[frame];
    }
    right_.Render(gains.data(), frames, smoothing_);
    for (int frame = 0; frame < frames; ++frame) {
        bus.right[frame] += envelope[frame] * samples[frame] * gains[frame];
    }
}

void OutputGains::SetVelocityShare(int percent) noexcept {
    velocityShare_ = percent;
    // As an exponent, a share of 0 gives 1 whatever the velocity, 50 the square root of the gain,
    // and 100 the gain itself.
    velocityLevel_ = std::pow(velocityGain_, PercentToGain(percent));
}

void OutputGains::Side::Render(float* gains, int frames, float smoothing) noexcept {
    int frame = 0;
    for (; frame < frames; ++frame) {
        const float next = gain + (target - gain) * smoothing;
        // Once a step is too small to change the float, the gain has settled, perhaps just beside
        // the target, and the rest can be filled.
        if (next == gain) {
            break;
        }
        gains[frame] = gain = next;
    }
    std::fill(gains + frame, gains + frames, gain);
}

}  // namespace kuv
