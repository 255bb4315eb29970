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
/// A new editor's zoom, and the height of its window without the sequencer.
constexpr double kZoom = 1.1;
constexpr int kShownHeight = 368;

class SamplerWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        window.Open();
        // Until the window has taken the editor's size and shows it; a slow build needs longer.
        for (auto waited = 0ms; waited < 2000ms && window.Size().getHeight() < kShownHeight;
             waited += kFewTicks) {
            window.Run(kFewTicks);
        }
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

    /// Lets the editor tick until the saved song holds the text, or not, for at most two seconds:
    /// a slow build ticks late.
    bool StateBecomes(const std::string& text, bool held) {
        for (auto waited = 0ms; waited < 2000ms; waited += kFewTicks) {
            if (StateHas(text) == held) {
                return true;
            }
            window.Run(kFewTicks);
        }
        return false;
    }

    PluginRig rig;
    host::Player player{rig.instance};
    host::EditorWindow window{rig.instance.Controller()};
};

TEST_F(SamplerWindowTest, ASwitchIsAHostEditAndPartOfTheSavedSong) {
    Click(120.59, 267.5);  // MUTE of the first slot
    ASSERT_TRUE(StateBecomes("\"mute\": true", true));
    const auto muteId = SlotParamId(0, SlotTarget::Mute);
    EXPECT_THAT(rig.instance.TakeEdits(), Contains(HostEdit{HostEdit::Kind::Perform, muteId, 1.0}));

    Click(632.0, 25.0);  // undo, where it lies while the sequencer is off
    EXPECT_TRUE(StateBecomes("\"mute\": true", false));
}

TEST_F(SamplerWindowTest, AutomationMovesTheSlotWithoutAnEcho) {
    player.SetParameter(SlotParamId(0, SlotTarget::Coarse), 0.75);  // -12..12: +6
    (void)player.Render(player.BlockFrames());
    EXPECT_TRUE(StateBecomes("\"coarse\": 6", true));
    EXPECT_THAT(rig.instance.TakeEdits(), IsEmpty());
}

}  // namespace
}  // namespace kuv::test
