// A host's state chunk, given to a new instance of the built bundle through the processor's
// setState, which then plays a few blocks with its sequencer running and a note held. The output
// must stay finite, and the state that it writes must restore another instance to the same state.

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

bool AllFinite(const host::BusAudio& audio) {
    for (const auto& bus : audio) {
        for (const auto* channel : {&bus.left, &bus.right}) {
            for (const float sample : *channel) {
                if (!std::isfinite(sample)) {
                    return false;
                }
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
        fuzz::Require(fuzz::AllFinite(player.Render(fuzz::kPlayedFrames)), "the output is finite");
    }
    const std::string saved = instance.GetState();
    host::PluginInstance copy{fuzz::SharedBundle()};
    copy.SetState(saved);
    fuzz::Require(copy.GetState() == saved, "a written state restores the same state");
    return 0;
}
