/*
 * Runs the sequencer panel in a headless frame on a real engine and checks how edits, modes, menus
 * and the transport show in its views. A click goes from the frame to the listener, from there to
 * the panel and the actions, and so into the document; a refresh then brings the views up to date.
 * Playheads and pending launches take another path: the engine renders a block with a given
 * transport, and a tick of the panel shows the result. Time for double presses comes from a fake
 * clock, which stands still unless a test moves it.
 */
#include "ui/editor/panels/sequencer_panel.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "support/editor/editor_context_rig.h"
#include "support/engine_rig.h"
#include "support/ui/test_frame.h"
#include "ui/controls/colors.h"
#include "ui/editor/text_fields.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using vst3::Tag;
using vst3::TagNumber;

/// Hands every control's report to the panel, as the editor does.
struct Listener final : VSTGUI::IControlListener {
    // Null until the rig has built and wired its panel, and reports that arrive before then are
    // dropped.
    vst3::SequencerPanel* panel = nullptr;
    void valueChanged(VSTGUI::CControl* control) override {
        if (panel != nullptr && control != nullptr) {
            (void)panel->HandleControl(*control);
        }
    }
};

/// The sequencer panel in a frame without a window, on a real engine.
struct PanelRig : EditorContextRig<> {
    // The order matters: the panel builds its views, the dialogs are made and then wired, and only
    // after that does the listener start to pass reports on. The closing refresh gives each test
    // views that match the document.
    PanelRig() {
        document.ApplyEngineState();
        actions.sequencer.ToggleSequencer();
        vst3::BuildTarget target{frame.Frame(), listener};
        panel.Build(target);
        dialogs.chordMemory =
            &frame.Add<vst3::winui::ChordMemoryPanel>(VSTGUI::CRect{0, 0, 1024, 754}, 0.8);
        dialogs.sceneEditor =
            &frame.Add<vst3::winui::SceneEditorDialog>(VSTGUI::CRect{0, 0, 1024, 754});
        dialogs.sceneNameField = vst3::MakeTextField(vst3::TextFieldKind::SceneName, listener);
        // The frame takes ownership of the field, and `dialogs` merely points to it.
        frame.Frame().addView(dialogs.sceneNameField);
        panel.Wire(dialogs);
        listener.panel = &panel;
        panel.Refresh(vst3::PanelId::Sequencer);
    }

    /// A click, and the refresh that the editor makes when it is asked for.
    void ClickAt(VSTGUI::CPoint where) {
        // Both steps are needed: the click changes the state, and the refresh makes the views show
        // it, so a test can read either straight away.
        frame.Click(where);
        panel.Refresh(vst3::PanelId::Sequencer);
    }
    void Click(const VSTGUI::CView* view) { ClickAt(view->getViewSize().getCenter()); }
    const vst3::SequencerPanelViews& views() const { return panel.Views(); }
    void SaveTo(const std::string& name) {
        const auto folder = std::filesystem::path{KUV_TEST_PICTURES_DIR} / "sequencer_panel";
        // An existing folder is no error here, so each picture can ask for it again.
        std::filesystem::create_directories(folder);
        (void)frame.Render(2.0).SavePng(folder / (name + ".png"));
    }

    // The order of the members counts: `actions` has to exist before `panel`, which is built from
    // it. The frame comes first and is therefore destroyed after the panel whose views it holds.
    TestFrame frame;
    vst3::EditorActions actions{context};
    Listener listener;
    vst3::SequencerPanel panel{context, actions};
    vst3::DialogStack dialogs;
};

TEST(SequencerPanel, AFreshBuildShowsVelocityAndTheDefaultTexts) {
    // The parts are put together by hand because the rig would refresh the panel. Here nothing but
    // `Build` has run, so the checks see the texts and ranges that the views start with.
    TestFrame frame;
    EngineRig engine;
    vst3::EngineLink link{engine.engine.get()};
    FakeFeedback feedback;
    vst3::EditorDocument document{link, [&] { return feedback.nowMs; }};
    vst3::OneShotModes modes{feedback};
    vst3::StatusLine status;
    vst3::ActionContext context{link, document, feedback, modes, status};
    vst3::EditorActions actions{context};
    Listener listener;
    vst3::SequencerPanel panel{context, actions};
    vst3::BuildTarget target{frame.Frame(), listener};
    panel.Build(target);
    const auto& views = panel.Views();
    EXPECT_EQ(views.valueLane->Min(), 0);
    EXPECT_EQ(views.valueLane->Max(), 127);
    EXPECT_FALSE(views.valueLane->IsBipolar());
    EXPECT_FALSE(views.valueLane->IsDiscrete());
    EXPECT_EQ(views.directionChip->Text(), "->");
    EXPECT_EQ(views.launchQuantizeChip->Text(), "1 bar");
    EXPECT_EQ(views.stepValueCaptions[0]->Text(), "");
    // The last pad starts at 157.2 + 7 * 74.7 = 680.1 and is 68.3 wide, so it ends at 748.4.
    EXPECT_NEAR(views.scenePads[7]->getViewSize().right, 748.4, 1e-9);
}

TEST(SequencerPanel, EachStepCaptionSpansExactlyTheColumnOfItsStep) {
    PanelRig rig;
    const auto& views = rig.views();
    for (int column = 0; column < 16; ++column) {
        const VSTGUI::CRect caption =
            views.stepValueCaptions[static_cast<std::size_t>(column)]->getViewSize();
        // The lanes' 16 columns are 54.95 wide from 125.2 on.
        EXPECT_NEAR(caption.left, 125.2 + 54.95 * column, 1e-9) << "step " << column + 1;
        // The right edge of one caption is the left edge of the next: step 1 runs from 125.2 to
        // 180.15, and step 16 ends at 1004.4.
        EXPECT_NEAR(caption.right, 125.2 + 54.95 * (column + 1), 1e-9) << "step " << column + 1;
    }
}

TEST(SequencerPanel, MidiLearnMarksTheEightScenePadsThreeUnitsBeyondTheirEdges) {
    PanelRig rig;
    const auto targets = rig.panel.LearnTargets();
    ASSERT_EQ(targets.size(), 8U);
    for (int scene = 0; scene < 8; ++scene) {
        const auto& [target, rect] = targets[static_cast<std::size_t>(scene)];
        // Targets 18 to 25; the pads are 68.3 wide at a pitch of 74.7 from 157.2 on.
        EXPECT_EQ(target, 18 + scene);
        // The gap between two pads is 74.7 - 68.3 = 6.4 and the marks take 3 of it from each side,
        // so neighbouring marks stay 0.4 apart.
        EXPECT_NEAR(rect.left, 157.2 + 74.7 * scene - 3, 1e-9) << "scene " << scene + 1;
        EXPECT_NEAR(rect.right, 225.5 + 74.7 * scene + 3, 1e-9) << "scene " << scene + 1;
        EXPECT_NEAR(rect.top, 342.6 - 3, 1e-9) << "scene " << scene + 1;
        EXPECT_NEAR(rect.bottom, 369.0 + 3, 1e-9) << "scene " << scene + 1;
    }
}

TEST(SequencerPanel, DrawnCellsReachTheDocumentAndTheCaptionsFollow) {
    PanelRig rig;
    const auto* gate = rig.views().gateLane;
    rig.ClickAt(gate->ColumnRect(3).getCenter());
    EXPECT_EQ(rig.document.sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[3], 1);
    // The document holds the pattern and the run state holds its own copy of the gates, so an edit
    // has to reach both.
    EXPECT_EQ(rig.document.runState.tracks[0].gateSteps[3], 1);
    // The captions belong to the value lane, so step 1 shows its velocity of 100 and not a gate.
    EXPECT_EQ(rig.views().stepValueCaptions[0]->Text(), "100");
    EXPECT_EQ(rig.views().patternPads[0]->BottomMarker(),
              vst3::winui::PaletteColor(vst3::winui::ThemeColor::SequencerActiveBg));
}

TEST(SequencerPanel, ALatchingChipThatIsSelectedStaysLitWhenClickedAgain) {
    PanelRig rig;
    for (const auto* chip :
         {rig.views().pageButtons[0], rig.views().patternPads[0], rig.views().laneSelectors[2]}) {
        // These three chips are selected from the start, which makes the click below a second
        // choice of the same thing.
        ASSERT_EQ(chip->getValue(), 1.0F);
        rig.Click(chip);
        // Moves the clock on by a second, so that the next click stands well apart from this one.
        rig.feedback.nowMs += 1000.0;
        EXPECT_EQ(chip->getValue(), 1.0F);
    }
}

TEST(SequencerPanel, LanePagesAndLastStepsShowWhatPlays) {
    PanelRig rig;
    auto& editor = rig.actions.sequencer.editor;
    editor.SetLastStepMode(vst3::LastStepMode::OneLane);
    editor.SelectStepPage(2);
    // The last step counts within the shown page: two full pages are 32 steps, and column 7 is the
    // eighth of the third page, which makes 40.
    editor.SetLaneLastStep(Lane::Gate, 7);  // 40 steps.
    rig.panel.Refresh(vst3::PanelId::Sequencer);
    // Of the gate lane's 40 steps, 40 - 32 = 8 fall on this page. The hold lane kept its own
    // length, since only one lane was changed, and has none here.
    EXPECT_EQ(rig.views().gateLane->VisibleSteps(), 8);
    EXPECT_EQ(rig.views().holdLane->VisibleSteps(), 0);
    editor.SelectStepPage(3);
    rig.panel.Refresh(vst3::PanelId::Sequencer);
    EXPECT_EQ(rig.views().gateLane->VisibleSteps(), 0);
    // A page is marked as long as some lane reaches it. The gate lane ends on the third page, so
    // the fourth has no marker.
    EXPECT_EQ(rig.views().pageButtons[2]->BottomMarker(),
              vst3::winui::PaletteColor(vst3::winui::ThemeColor::SequencerActiveBg));
    EXPECT_EQ(rig.views().pageButtons[3]->BottomMarker(), vst3::winui::kNoColor);
}

TEST(SequencerPanel, AControlLaneWithoutTargetShowsFlatBarsAndOff) {
    PanelRig rig;
    auto& pattern = rig.document.sequencer.tracks[0].patterns[0];
    pattern[Lane::CcA].stepValues[0] = 50;
    rig.document.sequencer.tracks[0].controlATarget = ControlTarget::None;
    // The test writes to the document directly, past the editor's actions, so it has to have the
    // run state rebuilt itself.
    rig.document.RebuildRunState();
    rig.Click(rig.views().laneSelectors[5]);
    EXPECT_EQ(rig.views().valueLane->Cells()[0], 0);
    EXPECT_EQ(rig.views().laneSelectors[5]->SubText(), "OFF");
    rig.document.sequencer.tracks[0].controlATarget = ControlTarget::Pan;
    rig.document.RebuildRunState();
    rig.panel.Refresh(vst3::PanelId::Sequencer);
    // The stored 50 was hidden while there was no target, not erased, and it returns with the
    // target.
    EXPECT_EQ(rig.views().valueLane->Cells()[0], 50);
    EXPECT_EQ(rig.views().laneSelectors[5]->SubText(), "PAN");
    EXPECT_EQ(rig.views().stepValueCaptions[0]->Text(), "50");
}

TEST(SequencerPanel, ThePendingScenesPadFillsDuringTheLastBarBeforeItsLaunch) {
    PanelRig rig;
    using Context = Steinberg::Vst::ProcessContext;
    // The flags tell which fields of the context hold valid values. Without them the tempo and the
    // position set below would not count.
    rig.rig.context.state =
        Context::kPlaying | Context::kTempoValid | Context::kProjectTimeMusicValid;
    rig.rig.context.tempo = 120.0;
    rig.document.sequencer.sceneLaunchResolution = 1;
    rig.rig.context.projectTimeMusic = 2.0;  // Sixteenth 8.
    // Rendering a single frame hands this transport to the engine before the launch is asked for.
    rig.rig.Render(1);
    rig.actions.sequencer.launcher.LaunchScene(2);  // At sixteenth 16.
    rig.panel.Tick(vst3::TickStep::PendingLaunches);
    // The launch lies at sixteenth 16 and its last bar began at 0, so at sixteenth 8 the pad is 8
    // / 16 full.
    EXPECT_DOUBLE_EQ(rig.views().scenePads[2]->Progress(), 0.5);
    // A pad without a pending launch has a value of its own for this, distinct from a launch whose
    // progress is still 0.
    EXPECT_EQ(rig.views().scenePads[3]->Progress(), vst3::winui::Chip::kNoProgress);
    rig.panel.Refresh(vst3::PanelId::Sequencer);
    EXPECT_EQ(rig.views().scenePads[2]->getValue(), 1.0F) << "the pending scene is lit";
    EXPECT_EQ(rig.views().scenePads[0]->getValue(), 0.0F);
}

TEST(SequencerPanel, PlayheadsAndTheBarCounterFollowTheTransport) {
    PanelRig rig;
    using Context = Steinberg::Vst::ProcessContext;
    const auto& views = rig.views();
    rig.rig.context.state =
        Context::kPlaying | Context::kTempoValid | Context::kProjectTimeMusicValid;
    rig.rig.context.tempo = 120.0;
    // At 120 beats per minute a quarter lasts 0.5 s, so an eighth of it is 0.0625 s, or 3000
    // frames at 48 kHz. The value is exact in binary, so the sums in the loop land exactly on the
    // wanted positions.
    constexpr double kQuartersPerBlock = 0.125;  // 3000 frames.
    // Sixteenths 5, 20, 63 and 64: the bar counter runs through four bars.
    for (const auto& [quarters, column, bar] :
         {std::tuple{1.25, 5, "1"}, {5.0, 4, "2"}, {15.75, 15, "4"}, {16.0, 0, "1"}}) {
        // The song plays on from where it was; the last block begins at `quarters`.
        while (rig.rig.context.projectTimeMusic < quarters) {
            rig.rig.Render(3000);
            rig.rig.context.projectTimeMusic += kQuartersPerBlock;
        }
        rig.rig.Render(1);
        rig.panel.Tick(vst3::TickStep::Playheads);
        // Quarter 5.0 is sixteenth 20: column 20 - 16 = 4 in the second bar. Quarter 16.0 is
        // sixteenth 64, where both the column and the bar counter start over.
        EXPECT_EQ(views.gateLane->Playhead(), column) << quarters;
        EXPECT_EQ(views.valueLane->Playhead(), column) << quarters;
        EXPECT_EQ(views.laneSelectors[4]->SubText(), bar) << quarters;
        EXPECT_NE(views.pageButtons[0]->TopMarker(), vst3::winui::kNoColor);
    }
    // Clearing the flags stops the transport, but the engine sees that only with the next block,
    // so one more frame is rendered before the tick.
    rig.rig.context.state = 0;
    rig.rig.Render(1);
    rig.panel.Tick(vst3::TickStep::Playheads);
    EXPECT_EQ(views.gateLane->Playhead(), vst3::winui::StepLane::kNoColumn);
    EXPECT_EQ(views.holdLane->Playhead(), vst3::winui::StepLane::kNoColumn);
    EXPECT_EQ(views.laneSelectors[4]->SubText(), "");
    EXPECT_EQ(views.pageButtons[0]->TopMarker(), vst3::winui::kNoColor);
}

TEST(SequencerPanel, TheChordMemoryOpensOnTheTracksChord) {
    PanelRig rig;
    rig.document.sequencer.tracks[0].outputChord = {3, 7, 10, 14, 17};
    // The refresh inside `Click` is what lights the chip once the dialog is open.
    rig.Click(rig.views().chordMemoryChip);
    EXPECT_TRUE(rig.dialogs.chordMemory->IsOpen());
    EXPECT_EQ(rig.views().chordMemoryChip->getValue(), 1.0F);
}

TEST(SequencerPanel, AnArmedCopyBlinksWithItsPadsUntilAPadTakesIt) {
    PanelRig rig;
    const auto& views = rig.views();
    rig.Click(views.patternCopyChip);
    EXPECT_EQ(views.patternCopyChip->getValue(), 1.0F);
    EXPECT_TRUE(views.patternCopyChip->IsDimmed()) << "the first half second";
    EXPECT_TRUE(views.patternPads[4]->IsDimmed());
    // Only pads that can take the copy blink, and a pattern cannot go to a scene.
    EXPECT_FALSE(views.scenePads[4]->IsDimmed());
    for (int tick = 0; tick < 15; ++tick) {
        rig.actions.Tick(vst3::TickStep::Blink);
    }
    // The ticks went to the actions alone, which advance the blink. The panel shows the new phase
    // only when it is refreshed.
    rig.panel.Refresh(vst3::PanelId::Sequencer);
    EXPECT_FALSE(views.patternCopyChip->IsDimmed());
    rig.Click(views.patternSwapChip);  // Arming restarts the blink.
    // Arming the swap replaces the armed copy, so the two are not lit together.
    EXPECT_EQ(views.patternCopyChip->getValue(), 0.0F);
    EXPECT_TRUE(views.patternSwapChip->IsDimmed());
    rig.Click(views.patternPads[4]);
    EXPECT_EQ(views.patternSwapChip->getValue(), 0.0F);
    EXPECT_FALSE(views.patternPads[4]->IsDimmed());
    // The pad that took the swap ends up selected and no longer blinks.
    EXPECT_EQ(views.patternPads[4]->getValue(), 1.0F);
}

TEST(SequencerPanel, ADoublePressOnAScenePadEditsItsNameAndPatterns) {
    PanelRig rig;
    const auto* pad = rig.views().scenePads[3];
    rig.Click(pad);
    // The fake clock moves only here, so the second press comes 200 ms after the first and counts
    // as a double press.
    rig.feedback.nowMs += 200.0;
    rig.Click(pad);
    ASSERT_TRUE(rig.dialogs.sceneEditor->IsOpen());
    EXPECT_TRUE(rig.frame.Type("  Verse  "));
    // A copy of the layout, so the button positions stay at hand for both clicks.
    const auto layout = rig.dialogs.sceneEditor->Layout();
    rig.ClickAt(layout.patternButtons[1].getCenter());
    rig.ClickAt(layout.okButton.getCenter());
    const auto& scene = rig.document.sequencer.chordPresets[3];
    // The spaces typed around the name are trimmed before it is stored.
    EXPECT_EQ(scene.name, "Verse");
    EXPECT_EQ(scene.patterns[5], 2);
    EXPECT_EQ(pad->Text(), "Verse");
    EXPECT_EQ(rig.actions.sequencer.editor.TrackPatternIndex(0), 1) << "the scene plays";
}

TEST(SequencerPanel, TheMenuChipsOpenTheirMenusAndTheChoicesShow) {
    PanelRig rig;
    auto& menus = rig.actions.library.menus;
    const auto& views = rig.views();
    rig.Click(views.directionChip);
    EXPECT_EQ(menus.Kind(), vst3::MenuKind::Direction);
    // `Choose` acts on the menu that was opened last, so each menu has to be opened before a
    // choice is made from it.
    menus.Choose(1);
    rig.panel.Refresh(vst3::PanelId::Sequencer);
    EXPECT_EQ(views.directionChip->Text(), "\u21FD");

    rig.Click(views.stepLengthChip);
    EXPECT_EQ(menus.Kind(), vst3::MenuKind::StepLength);
    rig.Click(views.launchQuantizeChip);
    EXPECT_EQ(menus.Kind(), vst3::MenuKind::LaunchQuantize);

    rig.Click(views.laneSelectors[5]);
    // The kind is still that of the menu opened before, which shows that this press opened none.
    EXPECT_EQ(menus.Kind(), vst3::MenuKind::LaunchQuantize) << "the first press shows the lane";
    rig.feedback.nowMs += 1000.0;
    rig.Click(views.laneSelectors[5]);
    EXPECT_EQ(menus.Kind(), vst3::MenuKind::LaneTarget);
    menus.Choose(9);
    rig.panel.Refresh(vst3::PanelId::Sequencer);
    EXPECT_EQ(views.laneSelectors[5]->SubText(), "PAN");
    EXPECT_EQ(views.laneSelectors[5]->getValue(), 1.0F);
}

TEST(SequencerPanel, ADoubleClickRestoresABarAndATripleClickTheWholeLane) {
    PanelRig rig;
    auto& editor = rig.actions.sequencer.editor;
    // Step 5 gets a value of its own as a witness: a double click on step 2 must leave it alone,
    // and a triple click must reset it too.
    editor.SetLaneStepValue(Lane::Velocity, 5, 30);
    const auto* lane = rig.views().valueLane;
    // Ten units above the bottom of the column, where a click sets a low value well away from the
    // default of 100.
    const auto low = lane->ColumnRect(2).getBottomCenter() - VSTGUI::CPoint{0, 10};
    const auto& velocity = rig.document.sequencer.tracks[0].patterns[0][Lane::Velocity];
    rig.ClickAt(low);
    EXPECT_LT(velocity.stepValues[2], 20);
    // The clock has not moved since the first click, so this one counts as the second of a series
    // and the next as the third.
    rig.ClickAt(low);
    EXPECT_EQ(velocity.stepValues[2], 100) << "the default of velocity";
    EXPECT_EQ(velocity.stepValues[5], 30);
    rig.ClickAt(low);
    EXPECT_THAT(velocity.stepValues, testing::Each(100));
    EXPECT_EQ(rig.views().stepValueCaptions[5]->Text(), "100");
}

TEST(SequencerPanel, ASteadyStateRedrawsNothing) {
    PanelRig rig;
    // One step is set so that the panel has something to show. The redraws this causes are taken
    // away before counting starts.
    rig.actions.sequencer.editor.SetToggleLaneStep(Lane::Gate, 3, 1);
    rig.panel.Refresh(vst3::PanelId::Sequencer);
    (void)rig.frame.TakeRedraws();
    for (int tick = 0; tick < 3; ++tick) {
        rig.panel.Refresh(vst3::PanelId::Sequencer);
        // Refreshes and ticks are mixed because either could mark a view dirty without need, and
        // one such case in three rounds fails the test.
        for (const auto step : {vst3::TickStep::PendingLaunches, vst3::TickStep::Playheads}) {
            rig.panel.Tick(step);
        }
    }
    EXPECT_EQ(rig.frame.TakeRedraws(), 0);
}

TEST(SequencerPanel, PadsAreMarkedForPatternsAndScenesThatPlaySomething) {
    PanelRig rig;
    auto& track = rig.document.sequencer.tracks[0];
    track.patterns[1][Lane::CcA].stepValues[0] = -40;  // Only a falling control: no mark.
    track.patterns[2][Lane::CcB].stepValues[3] = 40;
    track.patterns[3][Lane::Gate].stepValues[20] = 1;  // Beyond the 16 steps that play.
    track.patterns[4][Lane::Gate].stepValues[15] = 1;
    // Scenes number patterns from 1, so 5 means `patterns[4]`, whose gate at step 15 is within
    // reach. The 3 below means `patterns[2]`, which has only a control lane.
    rig.document.sequencer.chordPresets[6].patterns[0] = 5;
    rig.document.sequencer.chordPresets[5].patterns[0] = 3;
    rig.panel.Refresh(vst3::PanelId::Sequencer);
    const auto marked = [](const vst3::winui::Chip* chip) {
        return chip->BottomMarker() != vst3::winui::kNoColor;
    };
    const auto& pads = rig.views().patternPads;
    EXPECT_FALSE(marked(pads[0]));
    EXPECT_FALSE(marked(pads[1]));
    EXPECT_TRUE(marked(pads[2]));
    EXPECT_FALSE(marked(pads[3]));
    EXPECT_TRUE(marked(pads[4]));
    const auto& scenes = rig.views().scenePads;
    EXPECT_TRUE(marked(scenes[6]));
    EXPECT_FALSE(marked(scenes[5])) << "a control lane alone plays no note";
    EXPECT_FALSE(marked(scenes[0]));
}

TEST(SequencerPanel, PicturesOfEveryLanePage) {
    PanelRig rig;
    auto& editor = rig.actions.sequencer.editor;
    // Every third step is set over all four pages, with values that spread over each lane's range:
    // the notes, for example, run from -12 to 12.
    for (int step = 0; step < 64; step += 3) {
        editor.SetLaneStepValue(Lane::Velocity, step, 40 + step);
        editor.SetLaneStepValue(Lane::Notes, step, step % 25 - 12);
        editor.SetLaneStepValue(Lane::Octave, step, step % 7 - 3);
        editor.SetLaneStepValue(Lane::Length, step, step);
        editor.SetLaneStepValue(Lane::Probability, step, step % 7);
        editor.SetLaneStepValue(Lane::CcA, step, step * 3 - 90);
        editor.SetLaneStepValue(Lane::CcB, step, 90 - step * 3);
        // Toggle steps are addressed by column within the shown page, unlike the lane values
        // above, so the page is chosen first. Step 36 becomes page 2, column 4.
        editor.SelectStepPage(step / 16);
        editor.SetToggleLaneStep(Lane::Gate, step % 16, 1);
        editor.SetToggleLaneStep(Lane::Tie, (step + 1) % 16, step % 3);
    }
    rig.document.sequencer.tracks[0].controlATarget = ControlTarget::Lpf;
    editor.SelectStepPage(3);
    editor.SetLastStepMode(vst3::LastStepMode::AllLanes);
    editor.SetLaneLastStep(Lane::Gate, 9);  // 58 steps: the last page is partly dimmed.
    editor.SelectStepPage(0);
    for (std::size_t selector = 0; selector < vst3::kLaneSelectorLanes.size(); ++selector) {
        rig.Click(rig.views().laneSelectors[selector]);
        EXPECT_EQ(editor.ShownLane(), vst3::kLaneSelectorLanes[selector]);
        rig.SaveTo("lane_" + std::to_string(selector));
    }
    // Starts at 1 because the lane pictures were taken on page 0.
    for (int page = 1; page < vst3::kStepPages; ++page) {
        rig.Click(rig.views().pageButtons[static_cast<std::size_t>(page)]);
        rig.SaveTo("page_" + std::to_string(page));
    }
    const auto picture = rig.frame.Render();
    // The only check on the drawing itself is that something was drawn. How it looks is left to
    // whoever opens the saved pictures.
    EXPECT_FALSE(picture.InkBounds().isEmpty());
}

}  // namespace
}  // namespace kuv::test
