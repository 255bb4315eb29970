#pragma once

#include "engine/sample_buffers.h"
#include "engine/sampler/audio_buses.h"
#include "engine/sampler/chunk.h"
#include "engine/sampler/envelope.h"
#include "engine/sampler/filter_unit.h"
#include "engine/sampler/glide.h"
#include "engine/sampler/lfo.h"
#include "engine/sampler/output_gains.h"
#include "engine/sampler/play_head.h"
#include "engine/sampler/start_points.h"
#include "engine/slot_record.h"

namespace kuv {

/// What is settled when a note starts.
struct VoiceStart {
    /// Frames of the sample for each output frame.
    double ratio = 1.0;
    int velocity = 0;      ///< 1..127
    int spreadOffset = 0;  ///< -50..50
    double random = 0.0;   ///< 0..1
};

/// One chunk of a voice, on its way from the sample to the bus.
struct VoiceChunk {
    /// Fewer than were asked for when the voice has ended.
    int frames;
    Chunk<float> samples;
    Chunk<float> envelope;
    LfoChunk lfo;
};

/// Plays one note. A chunk goes through `Read`, `FilterUnit::Process` and `Mix`.
class Voice {
public:
    [[nodiscard]] bool IsActive() const noexcept { return active_; }

    /// Cuts whatever the voice was playing. Tuning, sample gain and attack are fixed from here on.
    void Start(const FloatSampleBuffer& sample, const SlotParamRecord& params, double sampleRate,
               const VoiceStart& start) noexcept;
    /// Plays on, and slides from the present pitch to a new one.
    void GlideTo(double ratio, double decay) noexcept { glide_.SlideTo(ratio, decay); }
    void Release() noexcept { envelope_.Release(); }
    void Stop() noexcept { active_ = false; }

    /// Takes over the slot's present settings. To be called before each sub-block.
    void Follow(const SlotParamRecord& params, const StartPoints& points, double bendRatio,
                double sampleRate) noexcept;

    /// Advances the voice and fills `chunk`. `freeLfo`, unless null, replaces the voice's own LFO.
    [[nodiscard]] FilterJob Read(VoiceChunk& chunk, const LfoChunk* freeLfo, int frames) noexcept;
    /// Adds the filtered chunk into a bus that exists.
    void Mix(const VoiceChunk& chunk, const StereoBus& bus) noexcept;

private:
    bool active_ = false;
    float sampleGain_ = 1.0F;
    float velocity_ = 1.0F;  ///< 0..1
    double bendRatio_ = 1.0;
    PlayHead head_;
    Glide glide_;
    Lfo lfo_;
    FilterUnit filter_;
    Envelope envelope_;
    OutputGains gains_;
};

}  // namespace kuv
