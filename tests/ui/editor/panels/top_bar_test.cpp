/*
 * Drives the editor's top bar through a PanelRig: the tests click or press points of its frame, or
 * change controls and the document, then read back the document, the actions and the state of the
 * views. A change made straight on the document or on midiLearn is followed by RefreshAll or
 * topBar->Refresh, while clicks and knob changes must update the bar by themselves. Each test
 * builds its own rig, so no state passes between them. Sizes are given as left, top, right,
 * bottom.
 */
#include <gmock/gmock.h>

#include "ui/editor/panels/panel_rig.h"

namespace kuv::test {
namespace {

using vst3::Tag;
using vst3::winui::MiniKnob;
using vst3::winui::TopBarChip;
using VSTGUI::CRect;

// Hiding the step record chip frees 70 units, which the views to its left take by moving right:
// the knob goes from 510 to 580, and Undo from 546..578 to 616..648.
TEST(TopBar, TheSwitchedOffSequencerLeavesRoomThatTheViewsBeforeItTake) {
    PanelRig rig;
    struct Moved {
        Tag tag;
        CRect withSequencer;
    };
    // ExitMidiLearn and SoloIndicator share the right edge 490, 20 units before the knob's 510, so
    // their rectangles overlap.
    const Moved moved[] = {{Tag::Undo, {546, 11, 578, 39}},
                           {Tag::Redo, {588, 11, 620, 39}},
                           {Tag::ExitMidiLearn, {374, 11, 490, 39}},
                           {Tag::SoloIndicator, {458, 11, 490, 39}}};
    auto& knob = rig.Find<MiniKnob>(Tag::MasterVolume);
    EXPECT_EQ(knob.getViewSize(), (CRect{510, 17, 526, 33}));
    EXPECT_TRUE(rig.Find<TopBarChip>(Tag::StepRecord).isVisible());

    rig.document.useSequencer = false;
    rig.RefreshAll();
    EXPECT_EQ(knob.getViewSize(), (CRect{580, 17, 596, 33}));
    for (const auto& [tag, rect] : moved) {
        // offset() changes the rectangle that it is called on, so it gets a copy: the positions in
        // moved are compared again below.
        EXPECT_EQ(rig.Find<TopBarChip>(tag).getViewSize(), CRect(rect).offset(70, 0));
    }
    EXPECT_FALSE(rig.Find<TopBarChip>(Tag::StepRecord).isVisible());

    rig.document.useSequencer = true;
    rig.RefreshAll();
    for (const auto& [tag, rect] : moved) {
        EXPECT_EQ(rig.Find<TopBarChip>(tag).getViewSize(), rect);
    }
}

TEST(TopBar, TheSequencerAndRecChipsSwitchAndShowTheirState) {
    PanelRig rig;
    auto& rec = rig.Find<TopBarChip>(Tag::StepRecord);
    // Rec has to be clicked first, as it is hidden once the sequencer is off.
    rig.frame.Click(PanelRig::Centre(rec));
    EXPECT_TRUE(rig.actions.sequencer.recorder.Armed());
    EXPECT_TRUE(rec.IsActive());

    rig.frame.Click(PanelRig::Centre(rig.Find<TopBarChip>(Tag::Sequencer)));
    EXPECT_FALSE(rig.document.useSequencer);
    EXPECT_FALSE(rig.Find<TopBarChip>(Tag::Sequencer).IsActive());
    EXPECT_FALSE(rec.isVisible());
    EXPECT_EQ(rig.Find<MiniKnob>(Tag::MasterVolume).getViewSize(), (CRect{580, 17, 596, 33}));
}

TEST(TopBar, ExitMidiLearnShowsWhileLearningAndEndsIt) {
    PanelRig rig;
    auto& exit = rig.Find<TopBarChip>(Tag::ExitMidiLearn);
    EXPECT_FALSE(exit.isVisible());
    rig.actions.library.midiLearn.Toggle();
    // Toggle() changes only the model here, so the panel is refreshed by hand; the click below
    // needs no such call.
    rig.topBar->Refresh(vst3::PanelId::MidiLearn);
    ASSERT_TRUE(exit.isVisible());

    rig.frame.Click(PanelRig::Centre(exit));
    EXPECT_FALSE(rig.actions.library.midiLearn.Active());
    EXPECT_FALSE(exit.isVisible());
}

TEST(TopBar, TheLogoOpensTheTopBarMenuAndThePresetNameTheBrowser) {
    PanelRig rig;
    rig.feedback.zoom = 1.25;  // Whatever the frame's zoom, which holds the content scale too.
    rig.frame.Press({60, 25});
    EXPECT_EQ(rig.actions.library.menus.Kind(), vst3::MenuKind::TopBar);
    const auto request = rig.actions.library.menus.TakeRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->rows[1].text, "125%");
    EXPECT_TRUE(request->rows[1].selected);

    rig.frame.Click({300, 20});
    EXPECT_TRUE(rig.feedback.open.contains(vst3::DialogId::PresetBrowser));
}

TEST(TopBar, TheMasterKnobKeepsAValueThatGivesTheStoredDecibels) {
    PanelRig rig;
    auto& knob = rig.Find<MiniKnob>(Tag::MasterVolume);
    EXPECT_EQ(knob.IntValue(), 500);
    // The document stores whole decibels, so 251 is stored as -14, whose own position is 250. A
    // knob that simply read the document back would lose the finer position.
    knob.ChangeValue(251);  // Between -14 dB (250) and -13 dB: it must not jump to 250.
    EXPECT_EQ(rig.document.preset.master_output_db, -14);
    EXPECT_EQ(knob.IntValue(), 251);

    // 251 does not give 6 dB, so this time the refresh has to move the knob, to 750.
    rig.document.preset.master_output_db = 6;
    rig.RefreshAll();
    EXPECT_EQ(knob.IntValue(), 750);
}

TEST(TopBar, TheSoloIndicatorShowsWhileAnySlotIsSoloedAndClearsThemAll) {
    PanelRig rig;
    auto& indicator = rig.Find<TopBarChip>(Tag::SoloIndicator);
    EXPECT_FALSE(indicator.isVisible());
    rig.Find<vst3::winui::Chip>(Tag::Solo).setValue(1);
    // setValue() does not notify the listener, so the change is reported by hand, as a click on
    // the chip would do.
    rig.valueChanged(&rig.Find<vst3::winui::Chip>(Tag::Solo));
    EXPECT_TRUE(rig.document.preset.slots[0].solo);
    EXPECT_TRUE(indicator.isVisible());

    rig.RefreshAll();
    rig.frame.Click(PanelRig::Centre(indicator));
    EXPECT_FALSE(rig.document.preset.slots[0].solo);
    EXPECT_FALSE(indicator.isVisible());
}

TEST(TopBar, UndoAndRedoAreDimmedAtTheEndsOfTheHistory) {
    PanelRig rig;
    auto& undo = rig.Find<TopBarChip>(Tag::Undo);
    auto& redo = rig.Find<TopBarChip>(Tag::Redo);
    EXPECT_TRUE(undo.IsDimmed());
    // One change makes one step of history: undoing it returns to 0 dB, at 500, with nothing left
    // to undo and one step to redo.
    rig.Find<MiniKnob>(Tag::MasterVolume).ChangeValue(750);
    EXPECT_FALSE(undo.IsDimmed());
    EXPECT_TRUE(redo.IsDimmed());

    rig.frame.Click(PanelRig::Centre(undo));
    EXPECT_EQ(rig.document.preset.master_output_db, 0);
    EXPECT_EQ(rig.Find<MiniKnob>(Tag::MasterVolume).IntValue(), 500);
    EXPECT_TRUE(undo.IsDimmed());
    EXPECT_FALSE(redo.IsDimmed());
}

}  // namespace
}  // namespace kuv::test
