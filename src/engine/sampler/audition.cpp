/*
 * Mixes one stretch of a sample into a bus, resampled by stepping a fractional read position; a
 * null sample_ means that nothing plays.
 */
#include "engine/sampler/audition.h"

#include <algorithm>

#include "engine/sampler/value_curves.h"
#include "engine/slot_fields.h"

namespace kuv {
namespace {

/// As loud as a note in the centre.
constexpr float kCentreGain = 0.70710677F;

}  // namespace

void Audition::Start(const AuditionRequest& request, const FloatSampleBuffer* sample) noexcept {
    sample_ = sample;
    if (!sample) {
        return;
    }
    const int start = std::clamp(request.startFrame, 0, sample->Frames() - 1);
    slot_ = request.slot;
    position_ = start;
    // The end lies at least one frame past the start: in a sample of 100 frames, a request for
    // 150..120 plays 99..100.
    endFrame_ = std::clamp(request.endFrame, start + 1, sample->Frames());
    gain_ = DecibelsToGain(kSampleGainDbRange.Clamp(request.gainDb)) * kCentreGain;
}

void Audition::StopOnSlot(int slot) noexcept {
    if (slot == slot_) {
        Stop();
    }
}

void Audition::Render(const StereoBus& bus, int frames, double sampleRate, float level) noexcept {
    if (!sample_ || !bus.Exists()) {
        return;
    }
    // A 32000 Hz sample at an output rate of 48000 Hz advances 2/3 of a frame each time; the
    // position is truncated, without interpolation.
    const double step = sample_->sampleRate / sampleRate;
    for (int frame = 0; frame < frames; ++frame) {
        if (!(position_ < endFrame_)) {
            Stop();
            return;
        }
        const float value = sample_->samples[static_cast<int>(position_)] * gain_ * level;
        bus.left[frame] += value;
        bus.right[frame] += value;
        position_ += step;
    }
}

}  // namespace kuv
