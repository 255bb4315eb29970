/*
 * Drives a plug-in instance block by block, turning queued notes, parameter changes, input samples
 * and transport state into one process call after another. The sending methods only store their
 * data under the mutex. `Render` then cuts the requested length into blocks, has `PrepareBlock`
 * move what is stored into the structures that `data_` points to, runs the processor and collects
 * its output. Edits from the controller take the same route as `SetParameter`, through a callback
 * that lives as long as the player.
 */
#include "host/player.h"

#include <algorithm>
#include <utility>

#include <pluginterfaces/base/funknownimpl.h>

namespace kuv::host {

using namespace Steinberg;

namespace {

constexpr int kMostEventsPerBlock = 4096;

// Zeroes the whole event first, so bus index and flags are 0; `type` tells the receiver which
// union member the caller then fills in.
Vst::Event MakeEvent(Vst::Event::EventTypes type, int offset) {
    Vst::Event event{};
    event.type = static_cast<uint16>(type);
    event.sampleOffset = offset;
    return event;
}

void Append(std::vector<float>& channel, const float* samples, int frames) {
    channel.insert(channel.end(), samples, samples + frames);
}

}  // namespace

Player::Player(PluginInstance& instance, double sampleRateHz, int blockFrames)
    : instance_(instance),
      processor_(U::cast<Vst::IAudioProcessor>(&instance.Component())),
      sampleRateHz_(sampleRateHz),
      blockFrames_(blockFrames),
      events_(kMostEventsPerBlock) {
    // The setup has to come before activation, because VST 3 allows `setupProcessing` only while
    // the component is inactive.
    Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample32, blockFrames, sampleRateHz};
    Require(processor_->setupProcessing(setup), "setupProcessing");
    Require(instance.Component().setActive(true), "setActive");
    processor_->setProcessing(true);

    data_.prepare(instance.Component(), blockFrames, Vst::kSample32);
    // These pointers are set once; each block refills the members behind them in place.
    data_.processContext = &context_;
    data_.inputEvents = &events_;
    data_.inputParameterChanges = &parameterChanges_;
    instance.onPerformEdit = [this](Vst::ParamID id, double value) { SetParameter(id, value); };
}

// Detaches the callback first, as it captures `this`, then undoes the constructor's steps in
// reverse order.
Player::~Player() {
    instance_.onPerformEdit = nullptr;
    processor_->setProcessing(false);
    instance_.Component().setActive(false);
}

void Player::NoteOn(int channel, int note, float velocity, int offset) {
    auto event = MakeEvent(Vst::Event::kNoteOnEvent, offset);
    event.noteOn = {.channel = static_cast<int16>(channel),
                    .pitch = static_cast<int16>(note),
                    .velocity = velocity,
                    .noteId = -1};
    Send(event);
}

void Player::NoteOff(int channel, int note, int offset) {
    auto event = MakeEvent(Vst::Event::kNoteOffEvent, offset);
    event.noteOff = {
        .channel = static_cast<int16>(channel), .pitch = static_cast<int16>(note), .noteId = -1};
    Send(event);
}

void Player::SetParameter(Vst::ParamID id, double normalized, int offset) {
    const std::scoped_lock lock{mutex_};
    pendingPoints_.push_back({id, normalized, offset});
}

void Player::SendController(int channel, int controller, int value, int offset) {
    Vst::ParamID id = 0;
    Require(U::cast<Vst::IMidiMapping>(&instance_.Controller())
                ->getMidiControllerAssignment(0, static_cast<int16>(channel),
                                              static_cast<Vst::CtrlNumber>(controller), id),
            "getMidiControllerAssignment");
    // Dividing by 127.0 maps 0..127 onto 0..1: 64 becomes about 0.504 and 127 exactly 1.
    SetParameter(id, value / 127.0, offset);
}

void Player::FeedInput(std::vector<float> samples) {
    const std::scoped_lock lock{mutex_};
    // Replaces whatever was still unheard instead of queueing behind it.
    input_ = std::move(samples);
    inputFramesHeard_ = 0;
}

void Player::SetTransport(const Transport& transport) {
    const std::scoped_lock lock{mutex_};
    transport_ = transport;
}

Transport Player::GetTransport() const {
    const std::scoped_lock lock{mutex_};
    return transport_;
}

BusAudio Player::Render(int frames) {
    BusAudio audio(data_.numOutputs);
    // With blocks of 512, 1200 frames become 512, 512 and 176. Every output bus needs at least two
    // channels.
    for (int done = 0; done < frames; done += blockFrames_) {
        PrepareBlock(std::min(blockFrames_, frames - done));
        Require(processor_->process(data_), "process");
        for (int bus = 0; bus < data_.numOutputs; ++bus) {
            Append(audio[bus].left, data_.outputs[bus].channelBuffers32[0], data_.numSamples);
            Append(audio[bus].right, data_.outputs[bus].channelBuffers32[1], data_.numSamples);
        }
    }
    return audio;
}

void Player::Send(const Vst::Event& event) {
    const std::scoped_lock lock{mutex_};
    pendingEvents_.push_back(event);
}

void Player::PrepareBlock(int frames) {
    // The lock ends with this method, before `process` runs, so an edit reported during processing
    // can take the mutex in `SetParameter`.
    const std::scoped_lock lock{mutex_};
    data_.numSamples = frames;

    events_.clear();
    // The exchange empties the pending list, so each event is delivered in one block only.
    for (auto& event : std::exchange(pendingEvents_, {})) {
        events_.addEvent(event);
    }
    parameterChanges_.clearQueue();
    for (const auto& point : std::exchange(pendingPoints_, {})) {
        int32 index = 0;
        parameterChanges_.addParameterData(point.id, index)
            ->addPoint(point.offset, point.normalized, index);
    }
    PrepareInput(frames);
    PrepareTransport(frames);
}

void Player::PrepareInput(int frames) {
    float** channels = data_.inputs[0].channelBuffers32;
    for (int frame = 0; frame < frames; ++frame) {
        // Past the end of the input it writes zeros, which also overwrite the previous block's
        // samples.
        const float sample = inputFramesHeard_ < input_.size() ? input_[inputFramesHeard_++] : 0.0f;
        channels[0][frame] = channels[1][frame] = sample;
    }
}

void Player::PrepareTransport(int frames) {
    using Context = Vst::ProcessContext;
    context_.state =
        Context::kTempoValid | Context::kProjectTimeMusicValid | Context::kTimeSigValid;
    context_.sampleRate = sampleRateHz_;
    context_.tempo = transport_.tempoBpm;
    // Stored before the advance below, so the block sees the position of its first frame.
    context_.projectTimeMusic = transport_.positionQuarters;
    context_.timeSigNumerator = context_.timeSigDenominator = 4;
    if (transport_.playing) {
        context_.state |= Context::kPlaying;
        // At 48000 Hz and 120 bpm, 512 frames add 512 / 48000 * 120 / 60, about 0.0213 quarters.
        // Adding per block lets a new tempo affect only later blocks.
        transport_.positionQuarters += frames / sampleRateHz_ * transport_.tempoBpm / 60.0;
    }
}

}  // namespace kuv::host
