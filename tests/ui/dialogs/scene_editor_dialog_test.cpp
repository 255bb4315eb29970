/*
 * Clicks through the scene editor at fixed points and samples its colours. Picking a pattern or
 * applying leaves the dialog open, so one run of clicks can cover them all, as long as the closing
 * click comes last.
 */
#include "ui/dialogs/scene_editor_dialog.h"

#include "ui/dialogs/dialog_rig.h"

namespace kuv::vst3::winui {
namespace {

class SceneEditorDialogTest : public testing::Test, protected DialogRig<SceneEditorDialog> {
protected:
    SceneEditorDialogTest() {
        Watch(dialog.onPatternPicked, "pattern");
        Watch(dialog.onApply, "apply");
        Watch(dialog.onClosed, "closed");
        dialog.Open(0);
    }
};

TEST_F(SceneEditorDialogTest, StaysOpenUntilItIsCancelled) {
    dialog.SetPickedPattern(8);
    // x = 350 falls in the gap between patterns 1 and 2. Pattern 8 is reported although it is
    // already the picked one.
    ExpectClicks({{{301, 396}, "pattern 1"},
                  {{350, 396}, ""},
                  {{723, 396}, "pattern 8"},
                  {{676, 462}, "apply"},
                  {{564, 462}, "closed"}});
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(SceneEditorDialogTest, AReleaseOnAnotherPatternPicksNothing) {
    EXPECT_EQ(Drag({320, 396}, {380, 396}), Reports{});
}

TEST_F(SceneEditorDialogTest, OnlyThePickedPatternHasTheTrackColour) {
    dialog.SetAccentColour({255, 0, 0});
    dialog.SetPickedPattern(2);
    const test::Picture picture = frame.Render();
    EXPECT_EQ(picture.At({305, 396}), CColor(0x16, 0x18, 0x1C));
    // The accent is laid at 70 % over a dark ground: 178.5 + 6 = 184.5.
    EXPECT_NEAR(picture.At({359, 396}).red, 0.7 * 255 + 0.3 * 0x14, 2);
}

}  // namespace
}  // namespace kuv::vst3::winui
