// A host's state chunk, given to a new processor through setState, which then plays a few blocks
// with its sequencer running and a note held. The output must stay finite and fall silent when the
// transport stops, and the state that it writes must restore another processor to the same state.
// The processor is built in, not loaded with its bundle, so that the editor is not needed.

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include <public.sdk/source/common/memorystream.h>
#include <public.sdk/source/vst/hosting/eventlist.h>
#include <public.sdk/source/vst/hosting/hostclasses.h>
#include <public.sdk/source/vst/hosting/processdata.h>

#include "fuzz_input.h"
#include "plugin/processor.h"

namespace kuv::fuzz {
namespace {

using namespace Steinberg;

constexpr int kBlockFrames = 256;
constexpr int kPlayedBlocks = 4;
constexpr double kSampleRateHz = 48000.0;
constexpr double kTempoBpm = 120.0;

/// A processor that is active and processing, as a host holds one, with one note event to give.
class ProcessorRig {
public:
    ProcessorRig() {
        static Vst::HostApplication host;
        Require(processor_->initialize(&host) == kResultOk, "the processor starts");
        Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample32, kBlockFrames, kSampleRateHz};
        processor_->setupProcessing(setup);
        processor_->setActive(true);
        processor_->setProcessing(true);
        data_.prepare(*processor_, kBlockFrames, Vst::kSample32);
        data_.numSamples = kBlockFrames;
        data_.processContext = &context_;
        data_.inputEvents = &events_;
    }
    ~ProcessorRig() {
        processor_->setProcessing(false);
        processor_->setActive(false);
        processor_->terminate();
    }
    ProcessorRig(const ProcessorRig&) = delete;
    ProcessorRig& operator=(const ProcessorRig&) = delete;

    void SetState(std::string_view chunk) {
        MemoryStream stream{const_cast<char*>(chunk.data()), static_cast<TSize>(chunk.size())};
        Require(processor_->setState(&stream) == kResultOk, "setState answers kResultOk");
    }

    [[nodiscard]] std::string GetState() {
        MemoryStream stream;
        Require(processor_->getState(&stream) == kResultOk, "getState succeeds");
        return {stream.getData(), static_cast<std::size_t>(stream.getSize())};
    }

    void NoteOn(int16 pitch) {
        Vst::Event event{};
        event.type = Vst::Event::kNoteOnEvent;
        event.noteOn = {.channel = 0, .pitch = pitch, .velocity = 1.0f, .noteId = -1};
        events_.addEvent(event);
    }

    /// True when `holds` is true of every sample of every output.
    template <typename Test>
    bool Process(bool playing, Test holds) {
        using Context = Vst::ProcessContext;
        context_.state = Context::kTempoValid | Context::kProjectTimeMusicValid |
                         Context::kTimeSigValid | (playing ? Context::kPlaying : 0);
        context_.sampleRate = kSampleRateHz;
        context_.tempo = kTempoBpm;
        context_.timeSigNumerator = context_.timeSigDenominator = 4;
        for (int bus = 0; bus < data_.numInputs; ++bus) {
            for (float* channel : Channels(data_.inputs[bus])) {
                std::fill_n(channel, kBlockFrames, 0.0f);
            }
        }
        processor_->process(data_);
        events_.clear();
        context_.projectTimeMusic += playing ? kBlockFrames / kSampleRateHz * kTempoBpm / 60 : 0;

        bool all = true;
        for (int bus = 0; bus < data_.numOutputs; ++bus) {
            for (const float* channel : Channels(data_.outputs[bus])) {
                all = all && std::all_of(channel, channel + kBlockFrames, holds);
            }
        }
        return all;
    }

private:
    static std::span<float*> Channels(const Vst::AudioBusBuffers& bus) {
        return {bus.channelBuffers32, static_cast<std::size_t>(bus.numChannels)};
    }

    IPtr<KuvSampleProcessor> processor_ = owned(new KuvSampleProcessor);
    Vst::HostProcessData data_;
    Vst::ProcessContext context_{};
    Vst::EventList events_;
};

}  // namespace
}  // namespace kuv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv::fuzz;
    const auto finite = [](float sample) { return std::isfinite(sample); };
    const auto silent = [](float sample) { return sample == 0.0f; };

    ProcessorRig rig;
    rig.SetState(InputText(data, size));
    rig.NoteOn(60);
    for (int block = 0; block < kPlayedBlocks; ++block) {
        Require(rig.Process(true, finite), "the output is finite");
    }
    // A stop silences every voice at once, and the sampling input hears nothing.
    rig.Process(false, finite);
    Require(rig.Process(false, silent), "all is silent after a stop");

    const std::string saved = rig.GetState();
    ProcessorRig copy;
    copy.SetState(saved);
    Require(copy.GetState() == saved, "a written state restores the same state");
    return 0;
}
