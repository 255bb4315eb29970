// A beat drawn with the mouse in the built bundle's own window: what is heard is what the window
// shows, after each tool, after the window is closed and opened again, and in a new instance.

#include <chrono>
#include <cstdlib>

#include <gmock/gmock.h>

#include "document/combined_document.h"
#include "document/wav.h"
#include "host/editor_window.h"
#include "support/host/plugin_rig.h"
#include "ui/editor/actions/sequencer_editor_rig.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr auto kFewTicks = 150ms;

/// Slot 1 holds a short constant, and the sequencer is on with nothing drawn.
std::string NewSong() {
    PresetDocument preset = MakeInitialPreset();
    SlotPreset& slot = preset.slots[0];
    slot.sample_data =
        EncodeWav16(std::vector<std::int16_t>(SequencerEditorRig::kSampleFrames, 16384), 48000);
    slot.sample_length_smpl = slot.sample_end_smpl = SequencerEditorRig::kSampleFrames;
    const SequencerDocument sequencer = MakeDefaultSequencerDocument();
    return BuildDocumentJson(preset, "", &sequencer, std::nullopt, true);
}

class NewUser : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        rig.instance.LoadDocument(NewSong());
        window.Open();
        window.Run(kFewTicks);
    }

    /// A click at a point of the editor's design, 1024 wide.
    void Click(double x, double y) {
        const double scale = window.Size().getWidth() / 1024.0;
        window.Click(static_cast<int>(x * scale), static_cast<int>(y * scale));
        window.Run(kFewTicks);
    }
    void ClickGate(int column) { Click(125.2 + 54.95 * (column + 0.5), 414.2); }
    /// The pattern tools "x2", "/2", up, down, left and right, by their order.
    void ClickTool(int tool) { Click(125.2 + 54.95 * (10 + tool + 0.5), 685.4); }

    /// One bar from the start of the song.
    std::vector<int> PlayBar(host::PluginInstance& instance) {
        host::Player player{instance};
        player.SetTransport({.playing = true});
        return StepsIn(player.Render(16 * kStepFrames).front().left, 0, 16);
    }

    void SaveScreenshot(const std::string& name) {
        window.SaveScreenshot(std::filesystem::path{testing::TempDir()} / (name + ".png"));
    }

    PluginRig rig;
    host::EditorWindow window{rig.instance.Controller()};
};

TEST_F(NewUser, DrawsABeatThatPlaysAsShownEverywhere) {
    for (const int column : {0, 3, 8}) {
        ClickGate(column);
    }
    SaveScreenshot("new_user_beat");
    EXPECT_THAT(PlayBar(rig.instance), ElementsAre(0, 3, 8));
    ClickTool(5);  // Rotates to the right.
    EXPECT_THAT(PlayBar(rig.instance), ElementsAre(1, 4, 9));

    window.Close();
    window.Open();
    window.Run(kFewTicks);
    SaveScreenshot("new_user_reopened");
    EXPECT_THAT(PlayBar(rig.instance), ElementsAre(1, 4, 9));
    ClickGate(4);  // The reopened window shows the rotated beat: this cell goes off.
    EXPECT_THAT(PlayBar(rig.instance), ElementsAre(1, 9));

    const std::string saved = rig.instance.GetState();
    window.Close();
    PluginRig copy;
    copy.instance.SetState(saved);
    EXPECT_THAT(PlayBar(copy.instance), ElementsAre(1, 9));
}

}  // namespace
}  // namespace kuv::test
