#include "plugin/processor.h"

#include <algorithm>
#include <array>
#include <limits>

#include <pluginterfaces/base/ibstream.h>

#include "engine/audio_engine.h"
#include "plugin/class_ids.h"
#include "plugin/engine_message.h"
#include "plugin/shielded.h"
#include "plugin/state_chunk.h"

namespace kuv {

using namespace Steinberg;

namespace {

/// A stream may give fewer bytes than were asked for and still have more.
Bytes ReadWholeStream(IBStream& stream) {
    constexpr int32 kBytesPerRead = 4096;
    Bytes bytes;
    std::array<std::uint8_t, kBytesPerRead> buffer{};
    for (;;) {
        int32 count = 0;
        // Some streams report a failure together with their last bytes.
        stream.read(buffer.data(), kBytesPerRead, &count);
        if (count < 1) {
            return bytes;
        }
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + std::min(count, kBytesPerRead));
    }
}

bool WriteWholeStream(IBStream& stream, std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto offered = static_cast<int32>(
            std::min<std::size_t>(bytes.size(), std::numeric_limits<int32>::max()));
        int32 count = offered;  // Stays so with a stream that does not count.
        if (stream.write(bytes.data(), offered, &count) != kResultOk || count < 1) {
            return false;
        }
        bytes = bytes.subspan(std::min(count, offered));
    }
    return true;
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
    if (const tresult result = AudioEffect::connect(other); result != kResultOk) {
        return result;
    }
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

tresult PLUGIN_API KuvSampleProcessor::setActive(TBool state) {
    engine_->SetActive(state != 0);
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
