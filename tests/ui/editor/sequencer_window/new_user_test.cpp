// A beat drawn with the mouse in the built bundle's own window: what is heard is what the window
// shows, after each tool, after the window is closed and opened again, and in a new instance.

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "document/combined_document.h"
#include "document/wav.h"
#include "host/editor_window.h"
#include "support/host/plugin_rig.h"
#include "support/onsets.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr auto kFewTicks = 150ms;
constexpr int kSampleFrames = 480;

/// Slot 1 holds a short constant, and the sequencer is on with nothing drawn.
std::string NewSong() {
    PresetDocument preset = MakeInitialPreset();
    SlotPreset& slot = preset.slots[0];
    slot.sample_data = EncodeWav16(std::vector<std::int16_t>(kSampleFrames, 16384), 48000);
    slot.sample_length_smpl = slot.sample_end_smpl = kSampleFrames;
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
    /// A click that edits the pattern, which the saved song holds once the window has taken it.
    void ClickEdit(double x, double y) {
        const std::string before = rig.instance.GetState();
        Click(x, y);
        EXPECT_TRUE(RunUntil(window, [&] { return rig.instance.GetState() != before; }))
            << "the window took no click at " << x << ", " << y;
    }
    void ClickGate(int column) { ClickEdit(125.2 + 54.95 * (column + 0.5), 414.2); }
    void ClickPatternPad(int pad) { Click(125.2 + 54.95 * (pad + 0.5), 724.6); }
    void ClickScenePad(int pad) { Click(157.2 + 74.7 * pad + 34.0, 355.8); }
    /// The pattern tools "x2", "/2", up, down, left and right, by their order.
    void ClickTool(int tool) { ClickEdit(125.2 + 54.95 * (10 + tool + 0.5), 685.4); }

    /// One bar from the start of the song; then the host stops.
    std::vector<int> PlayBar(host::PluginInstance& instance) {
        host::Player player{instance};
        player.SetTransport({.playing = true});
        const auto steps = StepsIn(player.Render(16 * kStepFrames).front().left, 0, 16);
        player.SetTransport({.playing = false});
        player.Render(player.BlockFrames());
        window.Run(kFewTicks);
        return steps;
    }

    void SaveScreenshot(const std::string& name) {
        const std::filesystem::path folder{KUV_TEST_PICTURES_DIR};
        std::filesystem::create_directories(folder);
        window.SaveScreenshot(folder / (name + ".png"));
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

TEST_F(NewUser, RecordsPlayedNotesIntoTheStepsThatTheyFallOn) {
    ClickGate(0);
    Click(660, 25);  // "Rec".
    {
        host::Player player{rig.instance};
        player.SetTransport({.playing = true});
        player.Render(6 * kStepFrames + kStepFrames / 4);
        player.NoteOn(0, 64);
        player.Render(kStepFrames / 4);
        window.Run(kFewTicks);
        player.NoteOff(0, 64);
        player.SetTransport({.playing = false});
        player.Render(player.BlockFrames());
        window.Run(kFewTicks);
    }
    SaveScreenshot("new_user_recorded");
    EXPECT_THAT(PlayBar(rig.instance), ElementsAre(0, 6));
}

TEST_F(NewUser, ScenesPlayThePatternsThatTheSceneEditorGaveThem) {
    ClickGate(0);
    ClickPatternPad(1);
    ClickGate(2);
    ClickPatternPad(0);
    EXPECT_THAT(PlayBar(rig.instance), ElementsAre(0));

    window.Run(400ms);
    ClickScenePad(1);
    ClickScenePad(1);  // Within 350 ms: the scene editor opens.
    Click(361, 396);   // Its pattern 2.
    SaveScreenshot("new_user_scene_editor");
    Click(676, 462);  // "OK".
    EXPECT_THAT(PlayBar(rig.instance), ElementsAre(2));

    window.Run(400ms);
    ClickScenePad(0);
    SaveScreenshot("new_user_scene_1");
    EXPECT_THAT(PlayBar(rig.instance), ElementsAre(0));
}

}  // namespace
}  // namespace kuv::test
