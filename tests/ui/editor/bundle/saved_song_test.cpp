// A song edited in the editor sounds the same in a new instance of the built bundle.

#include <gmock/gmock.h>

#include "support/host/plugin_rig.h"
#include "ui/editor/actions/sequencer_editor_rig.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Two bars of a new instance that has loaded the editor's document.
std::vector<float> PlayInNewInstance(const std::string& text) {
    // The instance is local, so the sound can come from nothing but the text it loaded. 32 steps
    // are two bars.
    PluginRig rig;
    rig.instance.LoadDocument(text);
    host::Player player{rig.instance};
    player.SetTransport({.playing = true});
    return player.Render(32 * kStepFrames).front().left;
}

TEST(SavedSong, ANewInstancePlaysTheEditedBeat) {
    BeatRig rig{{0, 3, 9}};
    // False rotates to the right: 0, 3, 9 become 1, 4, 10.
    rig.editor.RotatePattern(false);
    rig.editor.TransposePattern(+1);
    const auto shown = rig.ShownGates();
    EXPECT_THAT(shown, ElementsAre(1, 4, 10));
    const auto audio = PlayInNewInstance(rig.document.BuildDocumentJson(""));
    EXPECT_THAT(StepsIn(audio, 0, 16), ElementsAreArray(shown));
    // The second bar shows that the pattern repeats unchanged.
    EXPECT_THAT(StepsIn(audio, 16, 32), ElementsAreArray(shown));
    const auto notes = NotesIn(audio, 0, 16);
    ASSERT_FALSE(notes.empty());
    // One semitone up plays the sample 2^(1/12) times as fast, so each note is shorter by that
    // factor. Three frames are allowed for finding its edges.
    EXPECT_NEAR(notes[0].frames, SequencerEditorRig::kSampleFrames / std::pow(2.0, 1.0 / 12.0), 3);
}

TEST(SavedSong, ASongSavedAfterASceneLaunchPlaysTheLaunchedScene) {
    BeatRig rig{{0}};
    rig.Stop();
    // Pattern index 1 gets a gate on step 5, and pattern 0 is selected again with its gate on step
    // 0. The step that is heard thus tells which pattern was saved.
    rig.actions.PressPatternPad(1);
    rig.editor.SetToggleLaneStep(Lane::Gate, 5, 1);
    rig.actions.PressPatternPad(0);
    // Scene entries count from 1, so 2 means the pattern edited above.
    rig.document.sequencer.chordPresets[1].patterns[0] = 2;
    // Code 1 launches on the bar, so the pad pressed after Play(3) takes effect later, during
    // Play(16). The scene index is checked before saving for that reason.
    rig.document.sequencer.sceneLaunchResolution = 1;
    rig.Start();
    rig.Play(3);
    (void)rig.actions.PressScenePad(1);
    rig.Play(16);
    ASSERT_EQ(rig.document.CurrentSceneIndex(), 1);
    const auto audio = PlayInNewInstance(rig.document.BuildDocumentJson(""));
    EXPECT_THAT(StepsIn(audio, 0, 16), ElementsAre(5));
}

}  // namespace
}  // namespace kuv::test
