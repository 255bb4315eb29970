/*
 * Produces a voice's level frame by frame as a small state machine. Start and Release choose the
 * stage, and Render moves on through the stages, several in one call if they are short enough.
 */
#include "engine/sampler/envelope.h"

#include <algorithm>

namespace kuv {

void Envelope::Start(double attackFrames) noexcept {
    const bool rises = attackFrames >= 1.0;
    stage_ = rises ? Stage::Attack : Stage::Sustain;
    level_ = rises ? 0.0 : 1.0;
    attackStep_ = rises ? 1.0 / attackFrames : 0.0;
}

void Envelope::SetRelease(double releaseFrames) noexcept {
    releaseFrames_ = releaseFrames;
    // Running Release again ends a fall at once if its new length is below one frame.
    if (stage_ == Stage::Release) {
        Release();
    }
}

void Envelope::Release() noexcept {
    if (stage_ != Stage::Off) {
        stage_ = releaseFrames_ >= 1.0 ? Stage::Release : Stage::Off;
    }
}

int Envelope::Render(float* levels, int frames) noexcept {
    int frame = 0;
    while (stage_ == Stage::Attack && frame < frames) {
        levels[frame++] = static_cast<float>(level_);
        level_ += attackStep_;
        if (level_ >= 1.0) {
            level_ = 1.0;
            stage_ = Stage::Sustain;
        }
    }
    if (stage_ == Stage::Sustain) {
        std::fill(levels + frame, levels + frames, 1.0F);
        return frames;
    }
    while (stage_ == Stage::Release && frame < frames) {
        levels[frame++] = static_cast<float>(level_);
        // The step is that of a fall from 1, so a release of 100 frames that begins at 0.5 lasts
        // about 50.
        level_ -= 1.0 / releaseFrames_;
        if (level_ <= 0.0) {
            stage_ = Stage::Off;
        }
    }
    return frame;
}

}  // namespace kuv
