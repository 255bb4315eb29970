/*
 * Drives the sequencer editor by its methods and its pad actions, then checks what an edit leaves
 * in the document, the run state, the status line and the undo history. A test builds a fresh rig
 * with the sequencer on, edits, and reads the results from the same rig. Patterns are numbered in
 * two ways: scene entries (chordPresets[].patterns) count from 1 and may be empty, while current
 * pattern indices count from 0. The rig's feedback stands for dialogs and clock, so a test answers
 * a question by calling confirm and passes time by raising nowMs.
 */
#include "ui/editor/actions/sequencer_editor.h"

#include <gmock/gmock.h>

#include "ui/editor/actions/sequencer_editor_rig.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using vst3::LastStepMode;

// The constructor toggles the sequencer once, which switches it on; a test that toggles it again
// therefore switches it off.
struct EditorRig : SequencerEditorRig {
    EditorRig() { actions.ToggleSequencer(); }
    // Gives the stored pattern itself by zero-based track and pattern. Writing through the
    // reference goes past the editor, so such a write is test setup and not an edit.
    PatternDoc& Pattern(int track = 0, int pattern = 0) {
        return document.sequencer.tracks[static_cast<std::size_t>(track)]
            .patterns[static_cast<std::size_t>(pattern)];
    }
};

// A click names a column of the shown page, so the last step is page * 16 + column + 1: 2 * 16 + 3
// + 1 = 36. The Fix lane follows the Notes lane in both modes, while Gate keeps its 16 unless all
// lanes are set. The click also ends the mode, so the next one needs SetLastStepMode again.
TEST(SequencerEditor, LastStepClicksSetOneLaneOrAllAndEndTheMode) {
    for (const auto mode : {LastStepMode::OneLane, LastStepMode::AllLanes}) {
        EditorRig rig;
        rig.editor.SelectStepPage(2);
        rig.editor.SetLastStepMode(mode);
        rig.editor.SetLaneLastStep(Lane::Notes, 3);
        EXPECT_EQ(rig.editor.LastStepClickMode(), LastStepMode::Off);
        const auto& pattern = rig.Pattern();
        EXPECT_EQ(pattern[Lane::Notes].lastStep, 36);
        EXPECT_EQ(pattern[Lane::Fix].lastStep, 36);
        EXPECT_EQ(pattern[Lane::Gate].lastStep, mode == LastStepMode::AllLanes ? 36 : 16);
        // The run state has to follow the document in the same call, as no tick comes in between.
        EXPECT_EQ(rig.document.runState.tracks[0].notesLastStep, 36);
    }
    EditorRig rig;
    rig.editor.SetLastStepMode(LastStepMode::OneLane);
    rig.editor.SetLastStepMode(LastStepMode::OneLane);
    EXPECT_EQ(rig.editor.LastStepClickMode(), LastStepMode::Off) << "the same button ends it";
}

TEST(SequencerEditor, StepValuesAreClampedToTheirLaneAndRepeatsAreNoEdits) {
    EditorRig rig;
    rig.editor.SetLaneStepValue(Lane::Velocity, 3, 200);
    rig.editor.SetLaneStepValue(Lane::Notes, 4, -20);
    EXPECT_EQ(rig.Pattern()[Lane::Velocity].stepValues[3], 127);
    EXPECT_EQ(rig.Pattern()[Lane::Notes].stepValues[4], -12);
    // The Notes lane holds a step twice, as a single value and as a list of notes; both must get
    // the clamped value.
    EXPECT_EQ(rig.Pattern()[Lane::Notes].stepLists[4], std::vector<int>{-12});

    rig.editor.SetToggleLaneStep(Lane::Gate, 2, 1);
    // The first write of the gate made an undo step of its own. With the history emptied, CanUndo
    // speaks for the repeated write alone.
    rig.document.ResetUndoHistory();
    const auto live = rig.engine.engine->Sequencer.CopyLivePatternRecord();
    rig.editor.SetToggleLaneStep(Lane::Gate, 2, 5);  // Clamped to 1, which it holds.
    EXPECT_FALSE(rig.document.undo.CanUndo());
    EXPECT_TRUE(rig.engine.engine->Sequencer.CopyLivePatternRecord() == live);
}

// SelectTrackPattern takes the zero-based index 4 and stores 5 in the entry of track 1 in the
// current scene, 2. Choosing a pattern or a scene is not an edit of the song's content, so the
// undo history stays empty both times.
TEST(SequencerEditor, SelectionsWriteTheSceneAndTheCurrentPatternsWithoutAnUndoStep) {
    EditorRig rig;
    rig.document.sequencer.currentSceneIndex = 2;
    rig.document.ResetUndoHistory();
    rig.editor.SelectTrackPattern(1, 4, true);
    EXPECT_EQ(rig.document.sequencer.chordPresets[2].patterns[1], 5);
    EXPECT_EQ(rig.document.sequencer.currentTrackPatternIndices,
              (std::vector<int>{0, 4, 0, 0, 0, 0}));
    EXPECT_FALSE(rig.document.undo.CanUndo());

    // One entry for each kind of input: 3 and 2 become the indices 2 and 1, 12 is clamped to 8 and
    // gives 7, -7 is clamped to 1 and gives 0, and the empty entry gives 0. Selecting the scene
    // also fills that empty entry with 1.
    rig.document.sequencer.chordPresets[5].patterns = {3, 2, 12, -7, std::nullopt, 1};
    rig.editor.SelectScene(5, true);
    EXPECT_EQ(rig.document.sequencer.currentSceneIndex, 5);
    EXPECT_THAT(rig.document.selection.patternIndex, ElementsAre(2, 1, 7, 0, 0, 0));
    EXPECT_EQ(rig.document.sequencer.chordPresets[5].patterns[4], 1);
    EXPECT_FALSE(rig.document.undo.CanUndo());
}

// The list given to the paste holds one entry per scene for the pasted track. Scene 1 is current
// and its entry is 4, so track 2 ends on index 3 and not on the 6 selected before. The gate set in
// patterns[3] of the source then shows up in the run state, which proves that the pasted pattern
// is the one to be played.
TEST(SequencerEditor, APastedOrClearedTrackStoresThePatternThatItPlays) {
    EditorRig rig;
    auto source = rig.document.sequencer.tracks[0];
    source.patterns[3][Lane::Gate].stepValues[0] = 1;
    source.outputChord = {4, 7};
    rig.document.sequencer.currentSceneIndex = 1;
    rig.editor.SelectTrackPattern(2, 6, false);
    rig.editor.PasteTrackIntoDocument(source, {1, 4, std::nullopt}, 2);
    // A reference, so the checks after ClearTrack read the scenes as they are then.
    const auto& scenes = rig.document.sequencer.chordPresets;
    EXPECT_EQ(scenes[1].patterns[2], 4);
    EXPECT_EQ(scenes[2].patterns[2], std::nullopt);
    EXPECT_EQ(rig.editor.TrackPatternIndex(2), 3);
    EXPECT_EQ(rig.document.sequencer.currentTrackPatternIndices->at(2), 3);
    EXPECT_EQ(rig.document.runState.tracks[2].gateSteps[0], 1);
    EXPECT_EQ(rig.document.sequencer.tracks[2].outputChord, (std::vector<int>{4, 7}));

    rig.editor.ClearTrack(2);
    EXPECT_EQ(rig.document.sequencer.currentTrackPatternIndices->at(2), 0);
    // Clearing leaves the scene without a choice for this track, although the track's current
    // index is 0.
    EXPECT_EQ(scenes[1].patterns[2], std::nullopt);
    EXPECT_EQ(rig.document.runState.tracks[2].gateSteps[0], 0);
}

// The cells show the first four notes; the fifth, 17, is out of their reach. Applying {3, 0, 10,
// 14} drops the cell that holds 0 and puts 17 back behind the rest, which leaves {3, 10, 14, 17}
// and a count of 4.
TEST(SequencerEditor, TheChordMemoryKeepsTheNotesBeyondItsFourCells) {
    EditorRig rig;
    rig.document.sequencer.tracks[0].outputChord = {3, 7, 10, 14, 17};
    EXPECT_THAT(rig.editor.BeginChordMemory(), ElementsAre(3, 7, 10, 14));
    rig.editor.ApplyChordMemory({3, 0, 10, 14});
    EXPECT_EQ(rig.document.sequencer.tracks[0].outputChord, (std::vector<int>{3, 10, 14, 17}));
    EXPECT_EQ(rig.document.runState.tracks[0].outputChordCount, 4);
}

// Arming swap replaces an armed copy, so a pad press has one meaning at a time. The scene part
// shows that the clipboard is filled when copying is armed and not when the pad is pressed: the
// new name is copied only because the mode is armed once more after the renaming.
TEST(SequencerEditor, CopyAndSwapModesArmOneAtATimeAndEndOnAPad) {
    EditorRig rig;
    rig.editor.CopyCurrentPattern();
    EXPECT_EQ(rig.modes.PatternMode(), vst3::PadMode::Copy);
    rig.actions.PressPatternSwap();
    EXPECT_EQ(rig.modes.PatternMode(), vst3::PadMode::Swap);
    rig.actions.PressPatternPad(0);  // The current pattern: nothing to swap.
    EXPECT_EQ(rig.modes.PatternMode(), vst3::PadMode::None);
    EXPECT_EQ(rig.editor.TrackPatternIndex(0), 0);

    rig.Pattern()[Lane::Gate].stepValues[1] = 1;
    rig.editor.CopyCurrentScene();
    rig.document.sequencer.chordPresets[0].name = "Intro";
    rig.editor.CopyCurrentScene();  // Disarms; the clipboard stays.
    rig.editor.CopyCurrentScene();  // Takes "Intro".
    // False means that the press does not ask for the scene editor; it pastes and launches
    // instead.
    EXPECT_FALSE(rig.actions.PressScenePad(3));
    EXPECT_EQ(rig.document.sequencer.chordPresets[3].name, "Intro");
    EXPECT_EQ(rig.document.CurrentSceneIndex(), 3) << "the target scene is launched";
}

// The limit is exclusive: a gap of 349 ms opens the editor and 350 ms does not. Each gap gets a
// rig of its own, so no earlier press can count as the first of the pair.
TEST(SequencerEditor, ASecondPressWithin350MsAsksForTheSceneEditor) {
    for (const auto& [gapMs, opens] : {std::pair{349.0, true}, {350.0, false}}) {
        EditorRig rig;
        EXPECT_FALSE(rig.actions.PressScenePad(2));
        rig.feedback.nowMs += gapMs;
        EXPECT_EQ(rig.actions.PressScenePad(2), opens) << gapMs;
    }
}

TEST(SequencerEditor, TheSceneEditorStoresATrimmedNameAndThePickedPattern) {
    EditorRig rig;
    rig.document.sequencer.currentSceneIndex = 1;
    ASSERT_TRUE(rig.actions.BeginSceneEdit(1));
    // Picks count from 1, and 0 as a result means no choice. The out-of-range picks 9 and 0 change
    // nothing: the first leaves 0 standing, the second leaves 3.
    EXPECT_EQ(rig.actions.PickScenePattern(3), 3);
    EXPECT_EQ(rig.actions.PickScenePattern(3), 0) << "a second pick clears the choice";
    EXPECT_EQ(rig.actions.PickScenePattern(9), 0);
    EXPECT_EQ(rig.actions.PickScenePattern(3), 3);
    EXPECT_EQ(rig.actions.PickScenePattern(0), 3);
    // Blanks are trimmed before the name is cut to 30 bytes. Cutting first would leave 28 letters
    // after the two blanks.
    rig.actions.ApplySceneEdit("  " + std::string(40, 'a'));
    const auto& scene = rig.document.sequencer.chordPresets[1];
    EXPECT_EQ(scene.name, std::string(30, 'a'));
    EXPECT_THAT(scene.patterns, testing::Each(std::optional<int>{3}));
    EXPECT_EQ(rig.editor.TrackPatternIndex(5), 2) << "the current scene is selected again";
    // Index 8 is refused, and no edit begins.
    EXPECT_FALSE(rig.actions.BeginSceneEdit(8));

    // Thirty bytes end inside the sixteenth two-byte letter, which is left out whole.
    std::string umlauts;
    for (int letter = 0; letter < 16; ++letter) {
        umlauts += "\u00C4";
    }
    ASSERT_TRUE(rig.actions.BeginSceneEdit(2));
    rig.actions.ApplySceneEdit(umlauts + " ");
    EXPECT_EQ(rig.document.sequencer.chordPresets[2].name, umlauts.substr(0, 30));
}

TEST(SequencerEditor, TheSwitchesOfTheTopBarNameTheirNewState) {
    EditorRig rig;
    rig.actions.recorder.ToggleStepRecord();
    EXPECT_TRUE(rig.actions.recorder.Armed());
    EXPECT_EQ(rig.feedback.status, (FakeFeedback::Texts{"STEP REC", "ON"}));
    rig.actions.ToggleSequencer();
    EXPECT_FALSE(rig.document.useSequencer);
    EXPECT_EQ(rig.feedback.status, (FakeFeedback::Texts{"SEQUENCER", "OFF"}));
    EXPECT_FALSE(rig.engine.engine->Sequencer.UseSequencer());
}

// The question counts from 1, so index 2 is asked about as pattern 3. Nothing changes until the
// stored answer is called, and the clearing can be undone.
TEST(SequencerEditor, ClearingAPatternAsksFirstByItsNumber) {
    EditorRig rig;
    rig.editor.SelectTrackPattern(0, 2, true);
    rig.Pattern(0, 2)[Lane::Gate].stepValues[5] = 1;
    rig.editor.AskClearCurrentPattern();
    EXPECT_EQ(rig.feedback.question, (FakeFeedback::Texts{"Clear pattern", "Clear pattern 3 ?"}));
    EXPECT_EQ(rig.Pattern(0, 2)[Lane::Gate].stepValues[5], 1) << "not before the answer";
    ASSERT_TRUE(rig.feedback.confirm);
    rig.feedback.confirm();
    EXPECT_EQ(rig.Pattern(0, 2), MakeDefaultPattern());
    EXPECT_TRUE(rig.document.undo.CanUndo());
}

}  // namespace
}  // namespace kuv::test
