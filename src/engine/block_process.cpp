/*
 * Turns one host block into sound: events and buffers come in, and the sampler renders into the
 * output buses. `ProcessBlock` queues waiting scene launches, has the event list built, then walks
 * that list, rendering up to each event before dispatching it. The walk only moves forward, so it
 * needs the events in order of offset. A block without frames or a usable output still dispatches
 * its events.
 */
#include <algorithm>
#include <span>

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

#include "engine/audio_engine.h"
#include "engine/flush_denormals.h"
#include "engine/host_events.h"
#include "engine/normalized_value.h"
#include "engine/sequencer/scene_launch.h"

namespace kuv {
namespace {

namespace Vst = Steinberg::Vst;

// A null array or a negative count gives an empty span, so the callers can loop without checks of
// their own.
std::span<Vst::AudioBusBuffers> OutputsOf(const Vst::ProcessData& data) {
    const int count = data.outputs ? std::clamp(data.numOutputs, 0, kOutputBusCount) : 0;
    return {data.outputs, static_cast<std::size_t>(count)};
}

float* ChannelOf(const Vst::AudioBusBuffers& bus, int channel) {
    return bus.channelBuffers32 && channel < bus.numChannels ? bus.channelBuffers32[channel]
                                                             : nullptr;
}

// A mono bus gets its one channel on both sides, and a bus without a left channel gets two nulls.
// The sides are thus both set or both null.
StereoBus ToStereoBus(const Vst::AudioBusBuffers& bus) {
    float* left = ChannelOf(bus, 0);
    float* right = ChannelOf(bus, 1);
    return {left, left && right ? right : left};
}

AudioBuses BusesOf(const Vst::ProcessData& data) {
    AudioBuses buses;
    if (data.inputs && data.numInputs > 0) {
        buses.input = ChannelOf(data.inputs[0], 0);
    }
    std::ranges::transform(OutputsOf(data), buses.outputs.begin(), ToStereoBus);
    return buses;
}

/// Silences the channels that the sampler does not write. This comes last in a block, because one
/// of them may share its memory with the input.
void FinishOutputs(const Vst::ProcessData& data) {
    for (Vst::AudioBusBuffers& bus : OutputsOf(data)) {
        const StereoBus written = ToStereoBus(bus);
        for (int index = 0; index < bus.numChannels; ++index) {
            float* channel = ChannelOf(bus, index);
            if (channel && channel != written.left && channel != written.right) {
                std::fill_n(channel, data.numSamples, 0.0F);
            }
        }
        bus.silenceFlags = 0;
    }
}

// A sequencer controller whose low six bits are 0 or above 11 is no control lane and goes on as an
// ordinary controller.
bool IsControlLane(const EngineEvent& event) {
    return event.fromSequencer && event.kind == EngineEvent::Kind::Controller &&
           kControlTargetCodes.Contains(event.data1 & kControlTargetBits);
}

void DispatchControlLane(SamplerCore& sampler, const EngineEvent& event) {
    const int highBit = (event.data1 & kControlHighValueBit) << 1;
    // With `data1` 69 (64 + 5) the target is `Lpf` and the high bit adds 128. A scaled value of 72
    // then gives -100 + 128 + 72 = 100, the top of the range, while 73 gives 101 and is dropped.
    const int value = kModulationRange.min + highBit + ScaleNormalized(event.value, kMaxMidiValue);
    if (kModulationRange.Contains(value)) {
        const auto target = static_cast<ControlTarget>(event.data1 & kControlTargetBits);
        sampler.SetLiveModulation(event.channel, target, value);
    }
}

MidiEventRecord ToMidiEvent(const EngineEvent& event) {
    using Kind = EngineEvent::Kind;
    using Status = MidiEventRecord::Status;
    MidiEventRecord midi{.channel = event.channel};
    switch (event.kind) {
        case Kind::NoteOn:
        case Kind::NoteOff:
            midi.status = event.kind == Kind::NoteOn ? Status::NoteOn : Status::NoteOff;
            midi.note = event.data1;
            midi.velocity = ScaleNormalized(event.value, kMaxWideVelocity);
            break;
        case Kind::Controller:
            midi.status = Status::Controller;
            midi.controller = event.data1;
            midi.controllerValue = ScaleNormalized(event.value, kMaxMidiValue);
            break;
        case Kind::PitchBend:
            midi.status = Status::PitchBend;
            midi.pitchBend = ScaleNormalized(event.value, kMaxPitchBend);
            break;
    }
    return midi;
}

void DispatchEvent(SamplerCore& sampler, const EngineEvent& event) {
    if (IsControlLane(event)) {
        DispatchControlLane(sampler, event);
    } else {
        sampler.HandleMidiEvent(ToMidiEvent(event), !event.fromSequencer);
    }
}

void DispatchEventsWithoutOutput(AudioEngine& engine) {
    for (const EngineEvent& event : engine.BlockEvents.Events()) {
        DispatchEvent(engine.Sampler, event);
    }
}

/// Each sub-block ends at an event, which so takes effect on its own frame.
void RenderBetweenEvents(AudioEngine& engine, const AudioBuses& buses, int frames) {
    int position = 0;
    // Does nothing when `end` is already reached, so events that share an offset are dispatched
    // together. Events at 100 and 100 in a block of 256 frames give sub-blocks of 100 and 156.
    const auto renderUntil = [&](int end) {
        if (end > position) {
            engine.Sampler.TakeInChanges(engine.ChannelLaneMasks);
            engine.Sampler.RenderSamplerBlock(buses.From(position), end - position);
            position = end;
        }
    };

    const auto events = engine.BlockEvents.Events();
    // `renderUntil(0)` returns at once, so it would not take in changes ahead of an event on the
    // first frame.
    if (!events.empty() && events.front().offset == 0) {
        // The first note after a project has loaded needs its sample.
        engine.Sampler.TakeInChanges(engine.ChannelLaneMasks);
    }
    for (const EngineEvent& event : events) {
        renderUntil(event.offset);
        DispatchEvent(engine.Sampler, event);
    }
    // Renders what follows the last event, or the whole block when there are no events.
    renderUntil(frames);
}

// The context pointer may be null, which counts as a stopped transport.
bool HostIsPlaying(const Vst::ProcessData& data) {
    return data.processContext && (data.processContext->state & Vst::ProcessContext::kPlaying) != 0;
}

}  // namespace

void AudioEngine::ProcessBlock(Vst::ProcessData& data) noexcept {
    const FlushDenormals flushDenormals;
    Notifications.Flush();
    Sampler.ServeForgetRequests();
    // VST 3 hosts may call without samples just to deliver parameter changes. Scene commands stay
    // queued until a block that has frames.
    if (data.numSamples <= 0) {
        BuildBlockEvents(*this, data);
        DispatchEventsWithoutOutput(*this);
        return;
    }

    Sampler.SetHostPlaying(HostIsPlaying(data));
    // Emptied before the events are built, so that these launches are already queued by then.
    while (const auto scene = Sampler.PopSceneCommand()) {
        QueueSceneLaunch(*this, *scene);
    }
    BuildBlockEvents(*this, data);
    const AudioBuses buses = BusesOf(data);
    if (std::ranges::any_of(buses.outputs, &StereoBus::Exists)) {
        RenderBetweenEvents(*this, buses, data.numSamples);
    } else {
        DispatchEventsWithoutOutput(*this);
    }
    FinishOutputs(data);
}

}  // namespace kuv
