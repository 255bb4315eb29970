#include "plugin/processor.h"

#include "plugin/class_ids.h"
#include "plugin/shielded.h"

namespace kuv {

using namespace Steinberg;

FUnknown* KuvSampleProcessor::createInstance(void* /*context*/) {
    return Shielded(nullptr, []() -> FUnknown* {
        return static_cast<Vst::IAudioProcessor*>(new KuvSampleProcessor);
    });
}

KuvSampleProcessor::KuvSampleProcessor() {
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
        addEventInput(u"MIDI In", 16);
        return kResultOk;
    });
}

tresult PLUGIN_API KuvSampleProcessor::canProcessSampleSize(int32 size) {
    return size == Vst::kSample32 ? kResultTrue : kResultFalse;
}

}  // namespace kuv
