// The sampler's controls as a host sees them: through the editor window of the built bundle.

#include <chrono>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/parameter_ids.h"
#include "host/editor_window.h"
#include "support/host/plugin_rig.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;
using host::HostEdit;
using testing::Contains;
using testing::Field;
using testing::IsEmpty;

constexpr auto kFewTicks = 120ms;
/// A new editor's zoom.
constexpr double kZoom = 1.1;

class SamplerWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        window.Open();
        window.Run(kFewTicks);
        (void)rig.instance.TakeEdits();
    }
    void TearDown() override {
        if (window.IsOpen()) {
            window.Close();
        }
    }

    /// Clicks a point given in design units.
    void Click(double x, double y) {
        window.Click(static_cast<int>(x * kZoom), static_cast<int>(y * kZoom));
        window.Run(kFewTicks);
    }

    bool StateHas(const std::string& text) const {
        return rig.instance.GetState().find(text) != std::string::npos;
    }

    PluginRig rig;
    host::Player player{rig.instance};
    host::EditorWindow window{rig.instance.Controller()};
};

TEST_F(SamplerWindowTest, ASwitchIsAHostEditAndPartOfTheSavedSong) {
    Click(120.59, 267.5);  // MUTE of the first slot
    const auto muteId = SlotParamId(0, SlotTarget::Mute);
    EXPECT_THAT(rig.instance.TakeEdits(), Contains(HostEdit{HostEdit::Kind::Perform, muteId, 1.0}));
    EXPECT_TRUE(StateHas("\"mute\": true"));

    Click(632.0, 25.0);  // undo, where it lies while the sequencer is off
    EXPECT_FALSE(StateHas("\"mute\": true"));
}

TEST_F(SamplerWindowTest, AutomationMovesTheSlotWithoutAnEcho) {
    player.SetParameter(SlotParamId(0, SlotTarget::Coarse), 0.75);  // -12..12: +6
    (void)player.Render(player.BlockFrames());
    window.Run(kFewTicks);
    EXPECT_TRUE(StateHas("\"coarse\": 6"));
    EXPECT_THAT(rig.instance.TakeEdits(), IsEmpty());
}

}  // namespace
}  // namespace kuv::test
