/*
 * Drives a real audio engine as a plug-in host would, block by block. Notes and parameter changes
 * are queued, `Prepare` lays out the buffers and hands over the queues, and `Render` processes the
 * block and empties them. Slot settings take another way: they are kept in `table` and reach the
 * engine when `SendParams` encodes the whole table.
 */
#include "support/engine_rig.h"

#include "engine/parameter_ids.h"

namespace kuv::test {

namespace Vst = Steinberg::Vst;

// The sample rate has to be set before the engine is made active, the order that VST 3 asks of a
// host.
EngineRig::EngineRig() {
    engine->SetupProcessing(kSampleRate);
    engine->SetActive(true);
}

void EngineRig::Load(int slot, const Signal& sample) {
    sampler.LoadSample(slot, sample, kSampleRate);
    SlotParamRecord& record = table.slots[slot];
    // Changes `table` alone: the engine learns the length and end with the next `SendParams` or
    // `Edit`. A sample of 480 frames gets 480 for both.
    record.sample_length_smpl = record.sample_end_smpl = static_cast<int>(sample.size());
}

void EngineRig::SendParams() {
    sampler.SetSlotParams(EncodeSlotParamBlock(table));
}

void EngineRig::Edit(const std::function<void(SlotParamRecord&)>& change, int slot) {
    change(table.slots[slot]);
    SendParams();
}

void EngineRig::NoteOn(int note, int offset, int channel, float velocity) {
    Vst::Event event{.sampleOffset = offset, .type = Vst::Event::kNoteOnEvent};
    event.noteOn = {.channel = static_cast<std::int16_t>(channel),
                    .pitch = static_cast<std::int16_t>(note),
                    .velocity = velocity};
    events_.addEvent(event);
}

void EngineRig::NoteOff(int note, int offset, int channel) {
    Vst::Event event{.sampleOffset = offset, .type = Vst::Event::kNoteOffEvent};
    event.noteOff = {.channel = static_cast<std::int16_t>(channel),
                     .pitch = static_cast<std::int16_t>(note)};
    events_.addEvent(event);
}

void EngineRig::Automate(Vst::ParamID id, double value, int offset) {
    Steinberg::int32 index = 0;
    // `index` first receives the position of the parameter's queue, then that of the point. A
    // second value for the same parameter joins its existing queue.
    changes_.addParameterData(id, index)->addPoint(offset, value, index);
}

void EngineRig::Controller(int number, int value, int channel) {
    // VST parameters run from 0 to 1, so the highest MIDI value becomes 1.0. The `double` keeps
    // the division from being an integer one.
    Automate(ControllerParamId(channel, number), value / double{kMaxMidiValue});
}

Vst::ProcessData& EngineRig::Prepare(int frames) {
    // What the engine fails to overwrite must not pass for silence.
    constexpr float kStale = 9.0F;
    for (int bus = 0; bus < kOutputBusCount; ++bus) {
        for (const int channel : {0, 1}) {
            outputs_[bus][channel].assign(frames, kStale);
            // Taken anew for each block, since `assign` may move the buffer when the block grows.
            outputChannels_[bus][channel] = outputs_[bus][channel].data();
        }
        outputBuses_[bus].numChannels = 2;
        outputBuses_[bus].channelBuffers32 = outputChannels_[bus].data();
    }
    // The input is one channel at a constant level, read from `inputLevel` here, so a later change
    // counts from the next block.
    input_.assign(frames, inputLevel);
    inputChannel_ = input_.data();
    inputBus_.numChannels = 1;
    inputBus_.channelBuffers32 = &inputChannel_;

    data_.numSamples = frames;
    data_.numInputs = 1;
    data_.inputs = &inputBus_;
    data_.numOutputs = kOutputBusCount;
    data_.outputs = outputBuses_.data();
    data_.inputEvents = &events_;
    data_.inputParameterChanges = &changes_;
    data_.processContext = &context;
    // The block points into the rig's own members, so the next `Prepare` overwrites it. The queues
    // are not emptied here: a test that calls the engine itself sends the same events again with
    // its next block.
    return data_;
}

Signal EngineRig::Render(int frames) {
    engine->ProcessBlock(Prepare(frames));
    // Emptied after processing, or the same notes and changes would play again in the next block.
    events_.clear();
    changes_.clearQueue();
    return Output(0, 0);
}

}  // namespace kuv::test
