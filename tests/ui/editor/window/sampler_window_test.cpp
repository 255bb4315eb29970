// The sampler's controls as a host sees them: through the editor window of the built bundle.

#include <chrono>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/parameter_ids.h"
#include "host/editor_window.h"
#include "storage/folder_listing.h"
#include "storage/storage_paths.h"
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
    /// Presses a point given in design units, and leaves the button down.
    void Press(double x, double y) {
        window.Press(static_cast<int>(x * kZoom), static_cast<int>(y * kZoom));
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

TEST_F(SamplerWindowTest, ATakeThatEndedWithTheEditorClosedOutlivesARestartOfTheAudio) {
    constexpr double kInputToggle[] = {86.0, 134.75};
    constexpr double kFirstRecordPad[] = {200.5, 147.8};
    constexpr int kTakeFrames = 48000;
    Click(kInputToggle[0], kInputToggle[1]);
    ASSERT_TRUE(StateBecomes("\"rec_input_mode\": 1", true));
    Press(kFirstRecordPad[0], kFirstRecordPad[1]);
    (void)player.Render(kTakeFrames);
    // Closing lets go of the pad, and the next block ends the take.
    window.Close();
    window.Release(0, 0);
    (void)player.Render(player.BlockFrames());
    // As when the host changes its block size.
    auto& component = rig.instance.Component();
    ASSERT_EQ(component.setActive(false), Steinberg::kResultOk);
    ASSERT_EQ(component.setActive(true), Steinberg::kResultOk);

    window.Open();
    EXPECT_TRUE(StateBecomes("\"display_file_name\": \"REC S1 ", true));
    const FolderListing recordings = ListFolder(RecordingsDirectory());
    ASSERT_EQ(recordings.files.size(), 1U);
    // At 32 kHz, two thirds of the frames at 48 kHz, give or take a block: 16-bit words.
    EXPECT_NEAR(static_cast<double>(FileSize(recordings.files[0]).value_or(0)),
                44.0 + 2.0 * kTakeFrames * 2 / 3, 2.0 * player.BlockFrames());
}

}  // namespace
}  // namespace kuv::test
