// What the sequencer plays is what its grid shows: after each kind of edit, after undo, after a
// launch, after the window is closed and opened again, and in a new instance of a saved song.

#include <gmock/gmock.h>

#include "ui/editor/actions/sequencer_editor_rig.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using vst3::LastStepMode;

TEST(HeardAsShown, ANewInstanceSwitchedOnPlaysTheEmptyGridAndNotABuiltInFigure) {
    SequencerEditorRig rig;
    rig.actions.ToggleSequencer();
    rig.Start();
    EXPECT_THAT(rig.PlayBar(), ElementsAre());
    EXPECT_FALSE(rig.document.undo.CanUndo()) << "switching on is no edit";
}

TEST(HeardAsShown, ADrawnBeatPlaysAndUndoTakesBackItsLastStep) {
    BeatRig rig;
    EXPECT_THAT(rig.PlayBar(), ElementsAre(0, 4, 8, 12));
    rig.feedback.nowMs += 1000.0;
    rig.editor.SetToggleLaneStep(Lane::Gate, 14, 1);
    EXPECT_THAT(rig.PlayBar(), ElementsAre(0, 4, 8, 12, 14));
    ASSERT_TRUE(rig.document.Undo());
    rig.actions.OnDocumentReplaced();
    EXPECT_THAT(rig.PlayBar(), ElementsAreArray(rig.ShownGates()));
    EXPECT_THAT(rig.ShownGates(), ElementsAre(0, 4, 8, 12));
}

TEST(HeardAsShown, RotatingMovesTheBeatByOneStepWithinTheLastStep) {
    BeatRig rig{{0, 5}};
    rig.editor.RotatePattern(true);
    EXPECT_THAT(rig.PlayBar(), ElementsAre(4, 15));
    rig.editor.RotatePattern(false);
    rig.editor.RotatePattern(false);
    EXPECT_THAT(rig.PlayBar(), ElementsAre(1, 6));
    EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
}

TEST(HeardAsShown, TransposingRaisesThePitchBySemitones) {
    BeatRig rig{{0}};
    rig.PlayBar();
    rig.editor.TransposePattern(+1);
    rig.editor.TransposePattern(+1);
    rig.PlayBar();
    const auto heard = rig.Heard(0, 32);
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_NEAR(heard[0].frames, SequencerEditorRig::kSampleFrames, 2);
    // Two semitones up, the sample plays faster by 2^(2/12).
    EXPECT_NEAR(heard[1].frames, SequencerEditorRig::kSampleFrames / std::pow(2.0, 2.0 / 12.0), 3);
    EXPECT_EQ(heard[1].step, 16);
}

TEST(HeardAsShown, DoublingRepeatsTheLanesSoThatTheSecondHalfCanDiffer) {
    BeatRig rig{{0}};
    rig.editor.SetLastStepMode(LastStepMode::AllLanes);
    rig.editor.SetLaneLastStep(Lane::Gate, 2);  // Three steps.
    EXPECT_THAT(rig.PlayBar(), ElementsAre(0, 3, 6, 9, 12, 15));
    rig.editor.DoublePattern();
    rig.editor.SetToggleLaneStep(Lane::Gate, 4, 1);
    // The six steps 1, 0, 0, 1, 1, 0 repeat from position 0 on, so the bar begins at the lane's
    // fifth step: 16, 18, 21, 22, 24 and 27 play.
    rig.Play(12);
    EXPECT_THAT(rig.Steps(16, 28), ElementsAre(0, 2, 5, 6, 8, 11));
    EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
}

TEST(HeardAsShown, CopiedAndSwappedPatternsPlayWhenSelected) {
    BeatRig rig{{0, 8}};
    rig.Stop();
    rig.editor.CopyCurrentPattern();
    rig.actions.PressPatternPad(2);  // Pastes into pattern 3 and selects it.
    EXPECT_EQ(rig.editor.TrackPatternIndex(0), 2);
    rig.editor.SetToggleLaneStep(Lane::Gate, 12, 1);
    rig.actions.PressPatternSwap();
    rig.actions.PressPatternPad(0);  // Pattern 1 takes pattern 3's beat, and plays.
    rig.Start();
    EXPECT_THAT(rig.PlayBar(), ElementsAre(0, 8, 12));
    rig.Stop();
    rig.actions.PressPatternPad(2);
    rig.Start();
    EXPECT_THAT(rig.PlayBar(), ElementsAre(0, 8));
    EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
}

TEST(HeardAsShown, AStepRecordedWhilePlayingSoundsFromItsStepOnwards) {
    BeatRig rig{{0}};
    rig.actions.recorder.ToggleStepRecord();
    rig.Play(6);
    // Played just before step 8 of the bar: it waits for that step, then is written, and the
    // grid shows it when it has been heard in the next bar, not before.
    rig.actions.recorder.StepRecordNote(64, 100, 1, 6.9 * 0.25);
    EXPECT_EQ(rig.actions.recorder.Waiting().size(), 1U);
    EXPECT_THAT(rig.ShownGates(), ElementsAre(0));
    rig.Play(10);
    EXPECT_TRUE(rig.actions.recorder.Waiting().empty());
    EXPECT_THAT(rig.Steps(0, 16), ElementsAre(0));
    rig.Play(16);
    const auto bar = rig.Heard(16, 32);
    ASSERT_EQ(bar.size(), 2U);
    EXPECT_EQ(bar[1].step, 16 + 7);
    // Note 64 is four semitones above the root.
    EXPECT_NEAR(bar[1].frames, SequencerEditorRig::kSampleFrames / std::pow(2.0, 4.0 / 12.0), 3);
    EXPECT_THAT(rig.ShownGates(), ElementsAre(0, 7));
}

TEST(HeardAsShown, ALaunchedSceneTakesOverAtTheBarAndTheDocumentFollows) {
    BeatRig rig{{0}};
    rig.Stop();
    rig.actions.PressPatternPad(1);
    rig.editor.SetToggleLaneStep(Lane::Gate, 2, 1);
    rig.actions.PressPatternPad(0);
    // Scene 2 plays pattern 2 of track 1, and scenes launch at the next bar.
    rig.document.sequencer.chordPresets[1].patterns[0] = 2;
    rig.document.sequencer.sceneLaunchResolution = 1;
    rig.Start();
    rig.Play(5);
    EXPECT_FALSE(rig.actions.PressScenePad(1));
    EXPECT_TRUE(rig.actions.launcher.PendingScene().active);
    EXPECT_EQ(rig.actions.launcher.PendingScene().launchStep, 16);
    rig.Play(11 + 16);
    EXPECT_THAT(rig.Steps(0, 32), ElementsAre(0, 18));
    EXPECT_FALSE(rig.actions.launcher.PendingScene().active);
    EXPECT_EQ(rig.document.CurrentSceneIndex(), 1);
    EXPECT_EQ(rig.editor.TrackPatternIndex(0), 1);
    // The engine's live pattern, which a saved state keeps, is the launched one, and the host's
    // echo of scene 2 would launch nothing again.
    EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
    EXPECT_EQ(rig.engine.engine->LastHostScene, 1);
    EXPECT_THAT(rig.PlayBar(), ElementsAre(2));
}

TEST(HeardAsShown, AnEditWhileASceneWaitsNeitherStopsTheLaunchNorIsLost) {
    BeatRig rig{{0}};
    rig.Stop();
    rig.actions.PressPatternPad(1);
    rig.editor.SetToggleLaneStep(Lane::Gate, 2, 1);
    rig.actions.PressPatternPad(0);
    rig.document.sequencer.chordPresets[1].patterns[0] = 2;
    rig.document.sequencer.sceneLaunchResolution = 1;
    rig.Start();
    rig.Play(4);
    (void)rig.actions.PressScenePad(1);
    rig.Play(4);
    rig.editor.SetToggleLaneStep(Lane::Gate, 12, 1);  // Pattern 1, still playing.
    rig.Play(8 + 16);
    EXPECT_THAT(rig.Steps(0, 32), ElementsAre(0, 12, 18));
    EXPECT_EQ(rig.document.sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[12], 1);
    EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
    rig.Stop();
    EXPECT_FALSE(rig.actions.PressScenePad(0));
    rig.Start();
    EXPECT_THAT(rig.PlayBar(), ElementsAre(0, 12));
}

TEST(HeardAsShown, ALaunchedPatternTakesOverAtTheNextSixteenth) {
    BeatRig rig{{0, 4, 8, 12}};
    rig.Stop();
    rig.actions.PressPatternPad(3);
    for (const int step : {1, 5, 9, 13}) {
        rig.editor.SetToggleLaneStep(Lane::Gate, step, 1);
    }
    rig.actions.PressPatternPad(0);
    rig.Start();
    rig.Play(6);
    rig.actions.PressPatternPad(3);
    EXPECT_EQ(rig.actions.launcher.PendingPattern().launchStep, 6);
    EXPECT_EQ(rig.editor.TrackPatternIndex(0), 0) << "until it is heard";
    rig.Play(10);
    EXPECT_THAT(rig.Steps(0, 16), ElementsAre(0, 4, 9, 13));
    EXPECT_EQ(rig.editor.TrackPatternIndex(0), 3);
    EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
    EXPECT_THAT(rig.PlayBar(), ElementsAre(1, 5, 9, 13));
}

TEST(HeardAsShown, HalvingClearingAndResettingAreHeardAtOnce) {
    BeatRig rig{{0, 4, 8, 12}};
    rig.editor.HalvePattern();
    EXPECT_THAT(rig.PlayBar(), ElementsAre(0, 4, 8, 12)) << "eight steps twice";
    rig.editor.SetToggleLaneStep(Lane::Gate, 4, 0);
    EXPECT_THAT(rig.PlayBar(), ElementsAre(0, 8));
    rig.editor.SetLaneStepValue(Lane::Velocity, 0, 0);
    EXPECT_THAT(rig.PlayBar(), ElementsAre()) << "velocity 0 plays no note";
    ASSERT_EQ(rig.editor.ShownLane(), Lane::Velocity);
    rig.editor.ResetLaneValues();
    EXPECT_THAT(rig.PlayBar(), ElementsAre(0, 8));
    rig.editor.ClearCurrentPattern();
    EXPECT_THAT(rig.PlayBar(), ElementsAre());
    EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
}

TEST(HeardAsShown, AReopenedWindowShowsWhatTheEngineGoesOnPlaying) {
    BeatRig rig{{0, 6, 10}};
    rig.editor.TransposePattern(-1);
    rig.editor.SetLastStepMode(LastStepMode::OneLane);
    rig.editor.SetLaneLastStep(Lane::Gate, 7);
    const auto before = rig.PlayBar();

    // Closing hands the document to the engine; the next window reads it back.
    const auto text = rig.document.BuildDocumentJson("");
    rig.link.Call<&EngineHooks::setStateBlob>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              static_cast<std::int32_t>(text.size()));
    vst3::EditorDocument reopened{rig.link, [] { return 0.0; }};
    reopened.ApplyEngineState();
    EXPECT_TRUE(reopened.runState == rig.document.runState);
    EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
    EXPECT_THAT(rig.PlayBar(), ElementsAreArray(before));
}

TEST(HeardAsShown, AControlLaneMovesTheSelectedSlotsKnobWhileItPlays) {
    BeatRig rig{{0, 1}};
    rig.document.sequencer.tracks[0].controlATarget = ControlTarget::Level;
    rig.editor.SetLaneStepValue(Lane::CcA, 1, -60);  // From the second step on.
    rig.feedback.refreshed.clear();
    rig.Play(2);
    EXPECT_EQ(vst3::ModulationOf(rig.actions.LiveModulation(), ControlTarget::Level), -60);
    EXPECT_TRUE(rig.feedback.refreshed.contains(vst3::PanelId::Sampler));
    // The level is turned down by 60 of its 100: the burst is 40 % as loud.
    const auto quiet = rig.audio[static_cast<std::size_t>(kStepFrames) + 100];
    EXPECT_NEAR(quiet / rig.audio[100], 0.4, 0.05);
}

}  // namespace
}  // namespace kuv::test
