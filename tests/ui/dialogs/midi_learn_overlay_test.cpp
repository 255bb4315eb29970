/*
 * Drives the overlay with two overlapping targets, first by presses and then by rendering it. The
 * rig collects each callback as a line of text, which Take hands over.
 */
#include "ui/dialogs/midi_learn_overlay.h"

#include "ui/dialogs/dialog_rig.h"

namespace kuv::vst3::winui {
namespace {

class MidiLearnOverlayTest : public testing::Test, protected DialogRig<MidiLearnOverlay> {
protected:
    MidiLearnOverlayTest() {
        Watch(dialog.onTargetClicked, "learn");
        Watch(dialog.onClearClicked, "clear");
        dialog.SetTargets({{1, {10, 10, 70, 70}}, {26, {60, 10, 120, 70}}});
        dialog.Open();
    }
};

TEST_F(MidiLearnOverlayTest, APressPicksTheFirstTargetAndADoublePressClearsIt) {
    // x = 65 lies in both boxes, which share 60 to 70, so the order given to SetTargets decides.
    // The press at (500, 500) hits neither, yet it is swallowed and reports nothing.
    frame.Press({65, 40});
    frame.PressAgain({100, 40});
    EXPECT_TRUE(frame.Press({500, 500}));
    EXPECT_EQ(Take(), (Reports{"learn 1", "clear 26"}));
    EXPECT_TRUE(dialog.IsOpen());
}

TEST_F(MidiLearnOverlayTest, TintsWhatIsBoundAndFramesWhatIsPicked) {
    dialog.SetAssignments({0, 74});
    dialog.SetLearnTarget(26);
    const test::Picture picture = frame.Render();
    // The tint covers black at 40 %: 0.4 * 232 is about 93.
    EXPECT_NEAR(picture.At({20, 20}).blue, 0.4 * 0xE8, 1);
    EXPECT_EQ(picture.At({100, 20}), CColor(0, 0, 0));
    EXPECT_EQ(picture.At({100, 11.5}), CColor(0x59, 0xA7, 0xE8));

    // Empties the redraw count first, so that what follows counts only the repeated assignments,
    // which change nothing.
    frame.TakeRedraws();
    dialog.SetAssignments({0, 74});
    EXPECT_EQ(frame.TakeRedraws(), 0);
}

}  // namespace
}  // namespace kuv::vst3::winui
