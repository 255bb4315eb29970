// A host's state chunk, given to a new instance of the built bundle through the processor's
// setState, which then plays a few blocks with its sequencer running and a note held. The output
// must stay finite and fall silent when the transport stops, and the state that it writes must
// restore another instance to the same state.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "fuzz_input.h"
#include "support/host/plugin_rig.h"

namespace kuv::fuzz {
namespace {

constexpr int kBlockFrames = 256;
constexpr int kPlayedFrames = 4 * kBlockFrames;

/// Loaded once: a bundle takes far longer to load than an input takes to run.
const host::Bundle& SharedBundle() {
    static const auto storage = std::make_unique<test::PrivateStorage>();
    static const host::Bundle bundle = test::BuiltBundle();
    return bundle;
}

/// True when `holds` is true of every sample.
template <typename Test>
bool EverySample(const host::BusAudio& audio, Test holds) {
    for (const auto& bus : audio) {
        for (const auto* channel : {&bus.left, &bus.right}) {
            if (!std::ranges::all_of(*channel, holds)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace
}  // namespace kuv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    host::PluginInstance instance{fuzz::SharedBundle()};
    instance.SetState(fuzz::InputText(data, size));
    {
        host::Player player{instance, 48000.0, fuzz::kBlockFrames};
        player.SetTransport({.playing = true});
        player.NoteOn(0, 60);
        fuzz::Require(fuzz::EverySample(player.Render(fuzz::kPlayedFrames),
                                        [](float sample) { return std::isfinite(sample); }),
                      "the output is finite");
        // A stop silences every voice at once, and the sampling input hears nothing.
        player.SetTransport({.playing = false});
        player.Render(fuzz::kBlockFrames);
        fuzz::Require(fuzz::EverySample(player.Render(fuzz::kBlockFrames),
                                        [](float sample) { return sample == 0.0f; }),
                      "all is silent after a stop");
    }
    const std::string saved = instance.GetState();
    host::PluginInstance copy{fuzz::SharedBundle()};
    copy.SetState(saved);
    fuzz::Require(copy.GetState() == saved, "a written state restores the same state");
    return 0;
}
