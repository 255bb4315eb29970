#pragma once

#include "engine/sample_buffers.h"
#include "engine/sampler/audio_buses.h"

namespace kuv {

struct AuditionRequest {
    int slot = 0;
    int startFrame = 0;
    int endFrame = 0;
    int gainDb = 0;
};

/// Plays a range of a sample once, as it is: none of the slot's settings applies. Audio thread.
class Audition {
public:
    /// Clamps the range into the sample, to at least one frame. Without a sample it only stops.
    void Start(const AuditionRequest& request, const FloatSampleBuffer* sample) noexcept;
    void Stop() noexcept { sample_ = nullptr; }
    /// To be called before the slot's sample goes away.
    void StopOnSlot(int slot) noexcept;

    /// Adds into the bus, and waits while there is none.
    void Render(const StereoBus& bus, int frames, double sampleRate, float level) noexcept;

private:
    const FloatSampleBuffer* sample_ = nullptr;
    int slot_ = 0;
    double position_ = 0.0;
    int endFrame_ = 0;
    float gain_ = 0.0F;
};

}  // namespace kuv
