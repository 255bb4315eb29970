/*
 * Checks how MIDI controllers are bound to targets in learn mode. A moved controller passes
 * through the engine and reaches MidiLearn on the editor's timer tick, where it is bound to the
 * picked target, shown in the status and saved. A mapping of 0 means that the target is unbound.
 */
#include "ui/editor/actions/midi_learn.h"

#include <gmock/gmock.h>

#include "engine/slot_target.h"
#include "ui/editor/actions/library_rig.h"

namespace kuv::vst3 {
namespace {

using test::LibraryRig;
using Texts = test::FakeFeedback::Texts;

constexpr int kSpeed = ToIndex(SlotTarget::LfoRate);

/// The engine sees a controller, and the editor's timer runs.
void MoveController(LibraryRig& rig, int number) {
    // The order matters: the engine meets the controller while rendering, and only after that can
    // the tick find it.
    rig.rig.Controller(number, 64);
    (void)rig.rig.Render(64);
    rig.library.Tick(TickStep::LearnedController);
}

TEST(MidiLearn, APickedTargetTakesTheControllerThatMovesAndKeepsItInTheFile) {
    LibraryRig rig;
    MidiLearn& learn = rig.library.midiLearn;
    rig.library.Tick(TickStep::LearnedController);
    MoveController(rig, 20);
    EXPECT_EQ(learn.Mappings()[kSpeed], 0U) << "outside learn mode";

    rig.modes.ArmCopySlotMode(2);
    learn.Toggle();
    EXPECT_FALSE(rig.modes.CopySlotSource()) << "learn mode ends copy-slot mode";
    learn.PickTarget(kSpeed);
    MoveController(rig, 20);
    EXPECT_EQ(rig.feedback.status, (Texts{"MIDI LEARN", "SPEED = CC 20"}));
    // The target stays picked after a binding, so the next controller to move replaces 20 with 21.
    MoveController(rig, 21);
    EXPECT_EQ(rig.feedback.status, (Texts{"MIDI LEARN", "SPEED = CC 21"}));
    EXPECT_EQ(LoadMidiMappings()[kSpeed], 21U);

    learn.Exit();
    EXPECT_FALSE(learn.Active());
    EXPECT_EQ(learn.Target(), MidiLearn::kNoTarget);
    // A newly built MidiLearn starts from the saved mappings, not from those of the first object.
    EXPECT_EQ(MidiLearn{rig.context}.Mappings()[kSpeed], 21U) << "kept for the next editor";
}

TEST(MidiLearn, ClearingUnbindsOnlyABoundTargetAndOnlyInLearnMode) {
    LibraryRig rig;
    MidiLearn& learn = rig.library.midiLearn;
    const int scene4 = ToIndex(SceneTarget(3));
    learn.Toggle();
    learn.PickTarget(scene4);
    // Hands the controller number over directly, without the engine and the tick.
    learn.UpdateStatus(20);
    learn.PickTarget(ToIndex(SlotTarget::Pan));
    learn.UpdateStatus(20);
    EXPECT_EQ(learn.Mappings()[scene4], 20U) << "one controller may stand at several targets";

    rig.feedback.status = {};
    learn.ClearMapping(ToIndex(SlotTarget::Coarse));
    EXPECT_EQ(rig.feedback.status, Texts{}) << "an unbound target shows nothing";
    learn.ClearMapping(scene4);
    EXPECT_EQ(rig.feedback.status, (Texts{"MIDI LEARN", "SCENE 4 CLEARED"}));
    EXPECT_EQ(LoadMidiMappings()[scene4], 0U);
    EXPECT_EQ(LoadMidiMappings()[ToIndex(SlotTarget::Pan)], 20U);

    // This leaves learn mode, so the clearing below does nothing and Pan keeps 20. Each pass of
    // the loop then enters the mode and leaves it again.
    learn.Toggle();
    learn.ClearMapping(ToIndex(SlotTarget::Pan));
    EXPECT_EQ(learn.Mappings()[ToIndex(SlotTarget::Pan)], 20U);
    // Both numbers lie just outside the accepted ones; 0 could not be told from an unbound target
    // anyway.
    for (const int bad : {0, 128}) {
        learn.Toggle();
        learn.PickTarget(kSpeed);
        learn.UpdateStatus(bad);
        EXPECT_EQ(learn.Mappings()[kSpeed], 0U) << bad;
        learn.Toggle();
    }
}

}  // namespace
}  // namespace kuv::vst3
