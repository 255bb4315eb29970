#pragma once

#include "engine/sampler/audio_buses.h"
#include "engine/slot_record.h"

namespace kuv {

/// A voice's level on each side, from its velocity, its spread and the slot's pan and level.
class OutputGains {
public:
    /// Jumps to the gains of a new note. `velocity` is 1..127 and `spreadOffset` -50..50.
    void Start(const SlotParamRecord& params, int velocity, int spreadOffset,
               double sampleRate) noexcept;
    /// Sets the gains to glide to.
    void Follow(const SlotParamRecord& params) noexcept;

    /// Adds at most a chunk into the bus.
    void Mix(const float* samples, const float* envelope, const StereoBus& bus,
             int frames) noexcept;

private:
    struct Side {
        float spread = 1.0F;
        float target = 1.0F;
        float gain = 1.0F;

        void Render(float* gains, int frames, float smoothing) noexcept;
    };

    void SetVelocityShare(int percent) noexcept;

    Side left_;
    Side right_;
    float smoothing_ = 1.0F;
    float velocityGain_ = 1.0F;
    int velocityShare_ = 0;
    /// The velocity gain, as far as the slot lets it count.
    float velocityLevel_ = 1.0F;
};

}  // namespace kuv
