/*
 * Turns one block of host input into the list of events that the engine plays. The list is cleared
 * first, then filled in turn with releases after a change of channel override, the host's notes,
 * its controllers and the sequencer's output, and sorted by offset at the end. Automation of slots
 * and scenes bypasses the list and acts on the engine directly. HeldHostNotes carries over from
 * block to block and records which notes would need a release if the override changed.
 */
#include "engine/host_events.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstevents.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

#include "engine/audio_engine.h"
#include "engine/normalized_value.h"
#include "engine/parameter_ids.h"
#include "engine/sequencer/scene_launch.h"

namespace kuv {
namespace {

namespace Vst = Steinberg::Vst;
using Kind = EngineEvent::Kind;

constexpr double kQuartersPerWholeNote = 4.0;

// Running needs a playing host with both a valid tempo and a valid musical position. A call with
// neither context nor frames says nothing about playback, so it gives Unknown rather than Stopped.
HostTransport ReadTransport(const Vst::ProcessData& data) {
    using Context = Vst::ProcessContext;
    constexpr auto kRunning =
        Context::kPlaying | Context::kProjectTimeMusicValid | Context::kTempoValid;

    const Context* context = data.processContext;
    if (!context && data.numSamples <= 0) {
        return {HostTransport::State::Unknown};
    }
    if (!context || (context->state & kRunning) != kRunning) {
        return {HostTransport::State::Stopped};
    }
    HostTransport transport{HostTransport::State::Running, context->tempo,
                            context->projectTimeMusic};
    if ((context->state & Context::kTimeSigValid) != 0 && context->timeSigDenominator > 0) {
        // In 6/8 a bar is 4 / 8 * 6 = 3 quarter notes. Without a usable signature, barLength keeps
        // its default.
        transport.barLength =
            kQuartersPerWholeNote / context->timeSigDenominator * context->timeSigNumerator;
    }
    return transport;
}

struct Point {
    Steinberg::int32 offset = 0;
    Vst::ParamValue value = 0.0;
};

std::optional<Point> ReadPoint(Vst::IParamValueQueue& queue, int index) {
    Point point;
    // An empty queue makes the caller's last index -1, which gives nothing, as does a failed read.
    if (index < 0 || queue.getPoint(index, point.offset, point.value) != Steinberg::kResultOk) {
        return std::nullopt;
    }
    return point;
}

/// Only a block's last point counts, and it counts from the block's start.
void ApplyHostParameter(AudioEngine& engine, Vst::ParamID id, Vst::IParamValueQueue& queue) {
    const auto point = ReadPoint(queue, queue.getPointCount() - 1);
    if (!point) {
        return;
    }
    if (const auto param = ToSlotParam(id)) {
        const IntRange range = SlotParamRange(param->target);
        engine.Sampler.SetHostValue(param->slot, param->target,
                                    range.min + ScaleNormalized(point->value, range.Steps()));
    } else if (id == kSceneParamId) {
        const int scene = ScaleNormalized(point->value, kSceneCount - 1);
        // A value of 0.5 gives 3.5, rounded to scene 4. Automation that keeps repeating one scene
        // queues it just once.
        if (engine.LastHostScene.exchange(scene) != scene) {
            QueueSceneLaunch(engine, scene);
        }
    }
}

/// Turns what the host sends for one block into the engine's events.
class HostEventReader {
public:
    HostEventReader(AudioEngine& engine, const HostTransport& transport, int frames)
        : engine_(engine), transport_(transport), frames_(frames) {}

    /// The note-offs and the pedal-up of what is held now would arrive on another channel.
    void ReleaseIfOverrideChanged() {
        if (override_ == engine_.LastChannelOverride) {
            return;
        }
        engine_.LastChannelOverride = override_;
        engine_.Sampler.LiftPedals();
        // HeldHostNotes is indexed by the channel a note was played on, so each release reaches
        // the old channel. At most 16 * 128 = 2048 note-offs arise, which equals kMaxBlockEvents.
        for (int note = 0; note < kMidiNoteCount; ++note) {
            for (int channel = 0; channel < kMidiChannelCount; ++channel) {
                if (engine_.HeldHostNotes[channel][note]) {
                    Append(0, Kind::NoteOff, channel, note, 0.0);
                }
            }
        }
        engine_.HeldHostNotes = {};
    }

    void ReadNotes(Vst::IEventList& events) {
        const int count = events.getEventCount();
        // Ending at a full list keeps AddNote from marking a note as held when its event has no
        // room.
        for (int index = 0; index < count && !engine_.BlockEvents.IsFull(); ++index) {
            Vst::Event event{};
            if (events.getEvent(index, event) != Steinberg::kResultOk) {
                continue;
            }
            if (event.type == Vst::Event::kNoteOnEvent) {
                AddNote(event.sampleOffset, Kind::NoteOn, event.noteOn);
            } else if (event.type == Vst::Event::kNoteOffEvent) {
                AddNote(event.sampleOffset, Kind::NoteOff, event.noteOff);
            }
        }
    }

    void ReadParameters(Vst::IParameterChanges& changes) {
        const int count = changes.getParameterCount();
        for (int index = 0; index < count; ++index) {
            Vst::IParamValueQueue* queue = changes.getParameterData(index);
            if (!queue) {
                continue;
            }
            const Vst::ParamID id = queue->getParameterId();
            if (const auto param = ToControllerParam(id)) {
                ReadController(*param, *queue);
            } else {
                // This still runs when the list is full, because slot and scene changes take no
                // room in it.
                ApplyHostParameter(engine_, id, *queue);
            }
        }
    }

private:
    template <typename NoteEvent>
    void AddNote(int hostOffset, Kind kind, const NoteEvent& event) {
        const int offset = ClampOffset(hostOffset);
        const int channel = ChannelFor(event.channel);
        // The mask keeps the note in 0..127, a valid index into HeldHostNotes.
        const int note = event.pitch & kMaxMidiValue;
        using Status = MidiEventRecord::Status;
        const Status status = kind == Kind::NoteOn ? Status::NoteOn : Status::NoteOff;
        engine_.MidiMonitor.Push(
            {static_cast<std::uint8_t>(static_cast<int>(status) << 4 | channel),
             static_cast<std::uint8_t>(note),
             ScaleNormalized<std::uint8_t>(event.velocity, kMaxMidiValue), PositionAt(offset)});
        // A note-on without velocity counts as a release, as in MIDI.
        engine_.HeldHostNotes[channel][note] = kind == Kind::NoteOn && event.velocity > 0.0F;
        Append(offset, kind, channel, note, event.velocity);
    }

    // Unlike a slot parameter, a controller yields an event for each readable point, at that
    // point's own offset, until the list is full.
    void ReadController(const ControllerParam& param, Vst::IParamValueQueue& queue) {
        const int count = queue.getPointCount();
        for (int index = 0; index < count && !engine_.BlockEvents.IsFull(); ++index) {
            if (const auto point = ReadPoint(queue, index)) {
                AddController(ClampOffset(point->offset), ChannelFor(param.channel),
                              param.controller, point->value);
            }
        }
    }

    void AddController(int offset, int channel, int controller, double value) {
        // Pitch bend is number 129, so it needs its own case; number 128, aftertouch, adds no
        // event.
        if (controller == kPitchBendController) {
            Append(offset, Kind::PitchBend, channel, 0, value);
        } else if (controller <= kMaxMidiValue) {
            Append(offset, Kind::Controller, channel, controller, value);
        }
        // These two controllers end the channel's notes, so a later override change has nothing to
        // release there.
        if (controller == kAllSoundOffController || controller == kAllNotesOffController) {
            engine_.HeldHostNotes[channel].reset();
        }
    }

    void Append(int offset, Kind kind, int channel, int data1, double value) {
        engine_.BlockEvents.Append({.offset = offset,
                                    .kind = kind,
                                    .channel = static_cast<std::uint8_t>(channel),
                                    .data1 = static_cast<std::uint8_t>(data1),
                                    .value = value});
    }

    // The nesting matters for a block without frames: the upper end is then -1, and the outer max
    // still gives 0.
    int ClampOffset(int offset) const { return std::max(0, std::min(offset, frames_ - 1)); }

    int ChannelFor(int hostChannel) const {
        // A negative override leaves the host's channel in force. The mask keeps the result in
        // 0..15.
        return (override_ < 0 ? hostChannel : override_) & (kMidiChannelCount - 1);
    }

    double PositionAt(int offset) const {
        if (transport_.state != HostTransport::State::Running || !(engine_.SampleRate > 0.0)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return offset * transport_.QuartersPerFrame(engine_.SampleRate) + transport_.position;
    }

    AudioEngine& engine_;
    const HostTransport& transport_;
    const int frames_;
    // Read once, so that the release check and every event of the block see the same override.
    const int override_ = engine_.ChannelOverride;
};

}  // namespace

void BuildBlockEvents(AudioEngine& engine, const Vst::ProcessData& data) noexcept {
    const int frames = std::max(data.numSamples, 0);
    const HostTransport transport = ReadTransport(data);
    engine.BlockEvents.Clear();

    HostEventReader reader(engine, transport, frames);
    reader.ReleaseIfOverrideChanged();
    if (data.inputEvents) {
        reader.ReadNotes(*data.inputEvents);
    }
    if (data.inputParameterChanges) {
        reader.ReadParameters(*data.inputParameterChanges);
    }
    // Runs after the parameters, so that a scene launch asked for by this block's automation is
    // queued before the sequencer's turn.
    engine.Sequencer.RunSequencerBlock(transport, engine.SampleRate, frames, engine.BlockEvents,
                                       engine.ChannelLaneMasks);
    NoteLaunches(engine);
    engine.BlockEvents.SortByOffset();
}

}  // namespace kuv
