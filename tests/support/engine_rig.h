#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>
#include <public.sdk/source/vst/hosting/eventlist.h>
#include <public.sdk/source/vst/hosting/parameterchanges.h>

#include "engine/audio_engine.h"

namespace kuv::test {

using Signal = std::vector<float>;

/// An active engine at 48 kHz, and a host for it. Notes and parameters go into the next block.
class EngineRig {
public:
    static constexpr double kSampleRate = 48000.0;

    EngineRig();
    /// With a sample in the first slot.
    explicit EngineRig(const Signal& sample) : EngineRig() { Load(0, sample); }

    void Load(int slot, const Signal& sample);
    /// Sends `table` to the engine.
    void SendParams();
    /// Changes a slot in `table` and sends it.
    void Edit(const std::function<void(SlotParamRecord&)>& change, int slot = 0);

    void NoteOn(int note, int offset = 0, int channel = 0, float velocity = 1.0F);
    void NoteOff(int note, int offset = 0, int channel = 0);
    void Automate(Steinberg::Vst::ParamID id, double value, int offset = 0);
    void Controller(int number, int value, int channel = 0);

    /// Sizes the buffers for a block and returns it, for a test that calls the engine itself.
    [[nodiscard]] Steinberg::Vst::ProcessData& Prepare(int frames);
    /// Processes one block and returns the main output's left channel.
    Signal Render(int frames);
    /// Of the last block.
    [[nodiscard]] const Signal& Output(int bus, int channel) const {
        return outputs_[bus][channel];
    }

    const std::unique_ptr<AudioEngine> engine = std::make_unique<AudioEngine>();
    SamplerCore& sampler = engine->Sampler;
    SlotParamTable table = InitialSlotTable();
    Steinberg::Vst::ProcessContext context{};
    /// Every frame of the sampling input.
    float inputLevel = 0.0F;

private:
    static constexpr int kEventCapacity = 2 * kMaxBlockEvents;

    Steinberg::Vst::EventList events_{kEventCapacity};
    Steinberg::Vst::ParameterChanges changes_;
    Signal input_;
    float* inputChannel_ = nullptr;
    Steinberg::Vst::AudioBusBuffers inputBus_;
    std::array<std::array<Signal, 2>, kOutputBusCount> outputs_;
    std::array<std::array<float*, 2>, kOutputBusCount> outputChannels_{};
    std::array<Steinberg::Vst::AudioBusBuffers, kOutputBusCount> outputBuses_;
    Steinberg::Vst::ProcessData data_;
};

}  // namespace kuv::test
