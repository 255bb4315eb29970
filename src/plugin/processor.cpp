/*
 * Adapts the host's component calls to one engine, which is made in the constructor and shared
 * from then on. `connect` sends the engine's address to the controller, `process` passes audio
 * blocks straight through, and `getState` and `setState` move the state between the host's stream
 * and the engine. Ending or deactivating an instance also saves a waiting take before the base
 * class is called.
 */
#include "plugin/processor.h"

#include "engine/audio_engine.h"
#include "plugin/class_ids.h"
#include "plugin/engine_message.h"
#include "plugin/shielded.h"
#include "plugin/state_chunk.h"
#include "plugin/streams.h"

namespace kuv {

using namespace Steinberg;

namespace {

/// The host goes on deactivating or removing the instance whatever happens to the take.
void KeepTakeShielded(AudioEngine& engine) noexcept {
    // `Shielded` needs a failure value of the call's own result type, so the lambda returns a
    // bool, which is then ignored. `KeepTakeForSong` locks the document mutex, so a save or
    // restore on another thread can hold this up.
    Shielded(false, [&] {
        KeepTakeForSong(engine);
        return true;
    });
}

}  // namespace

FUnknown* KuvSampleProcessor::createInstance(void* /*context*/) {
    return Shielded(nullptr, []() -> FUnknown* {
        return static_cast<Vst::IAudioProcessor*>(new KuvSampleProcessor);
    });
}

KuvSampleProcessor::KuvSampleProcessor() : engine_{MakeLiveEngine()} {
    setControllerClass(KuvSampleControllerUID);
    // A host may leave out what is not asked for, and the sequencer plays only with these.
    processContextRequirements.needTransportState()
        .needTempo()
        .needProjectTimeMusic()
        .needTimeSignature();
}

tresult PLUGIN_API KuvSampleProcessor::initialize(FUnknown* context) {
    return Shielded(kResultFalse, [&]() -> tresult {
        if (const tresult result = AudioEffect::initialize(context); result != kResultOk) {
            return result;
        }
        addAudioOutput(u"Stereo Out", Vst::SpeakerArr::kStereo);
        // The host addresses buses by index in the order they are added: the main stereo output is
        // 0, and "Out 1" to "Out 5" are 1 to 5. Reordering them would change the routing of
        // existing projects.
        for (const auto* name : {u"Out 1", u"Out 2", u"Out 3", u"Out 4", u"Out 5"}) {
            addAudioOutput(name, Vst::SpeakerArr::kStereo, Vst::kAux);
        }
        addAudioInput(u"Sampling In", Vst::SpeakerArr::kStereo, Vst::kAux);
        addEventInput(u"MIDI In", kMidiChannelCount);
        return kResultOk;
    });
}

tresult PLUGIN_API KuvSampleProcessor::canProcessSampleSize(int32 size) {
    return size == Vst::kSample32 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API KuvSampleProcessor::connect(Vst::IConnectionPoint* other) {
    // The base class stores the other side of the connection, which `sendMessage` needs, so it has
    // to go first.
    if (const tresult result = AudioEffect::connect(other); result != kResultOk) {
        return result;
    }
    // `owned` takes over the reference that `allocateMessage` returns and releases it at the end
    // of the block. Without a message the connection still succeeds, but the controller learns of
    // no engine and makes no editor.
    if (const auto message = owned(allocateMessage())) {
        message->setMessageID(kEngineMessageId);
        if (Vst::IAttributeList* attributes = message->getAttributes()) {
            attributes->setInt(kEngineAddressAttribute, EngineAddress(engine_.get()));
        }
        sendMessage(message);
    }
    return kResultOk;
}

tresult PLUGIN_API KuvSampleProcessor::setupProcessing(Vst::ProcessSetup& setup) {
    engine_->SetupProcessing(setup.sampleRate);
    return AudioEffect::setupProcessing(setup);
}

tresult PLUGIN_API KuvSampleProcessor::terminate() {
    // A host may remove an instance that it never deactivated, whose take is still running.
    engine_->Sampler.EndTake();
    // Comes after `EndTake`, so that the take just ended can be among those kept.
    KeepTakeShielded(*engine_);
    return AudioEffect::terminate();
}

tresult PLUGIN_API KuvSampleProcessor::setActive(TBool state) {
    // The engine is told first, so that it has already stopped when its takes are collected.
    // Activation collects none.
    engine_->SetActive(state != 0);
    if (state == 0) {
        KeepTakeShielded(*engine_);
    }
    return AudioEffect::setActive(state);
}

tresult PLUGIN_API KuvSampleProcessor::process(Vst::ProcessData& data) {
    engine_->ProcessBlock(data);
    return kResultOk;
}

tresult PLUGIN_API KuvSampleProcessor::getState(IBStream* stream) {
    return Shielded(kResultFalse, [&]() -> tresult {
        if (!stream) {
            return kResultFalse;
        }
        // The chunk is complete before the first byte is written, so an exception while building
        // it leaves the host's stream untouched.
        Bytes chunk = WriteProcessorState(*engine_);
        return WriteWholeStream(*stream, chunk) ? kResultOk : kResultFalse;
    });
}

tresult PLUGIN_API KuvSampleProcessor::setState(IBStream* stream) {
    return Shielded(kResultFalse, [&]() -> tresult {
        if (!stream) {
            return kResultFalse;
        }
        ReadProcessorState(*engine_, ReadWholeStream(*stream));
        return kResultOk;
    });
}

}  // namespace kuv
