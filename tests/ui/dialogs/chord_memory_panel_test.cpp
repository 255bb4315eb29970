/*
 * Opens the chord panel above an anchor and edits its four cells with the mouse. Each change
 * arrives in chords as the full set of cells, so the tests also see whether the untouched ones
 * kept their values. Points follow from the geometry at scale 1, where y = 392 stands for 0.
 */
#include "ui/dialogs/chord_memory_panel.h"

#include "ui/dialogs/dialog_rig.h"

namespace kuv::vst3::winui {
namespace {

constexpr CColor kRed{255, 0, 0};

/// At scale 1 the panel lies at (100, 234), and its bars run from y = 308 to 476, 7 to a semitone.
class ChordMemoryPanelTest : public testing::Test, protected DialogRig<ChordMemoryPanel> {
protected:
    ChordMemoryPanelTest() : DialogRig(1.0) {
        dialog.onChordChanged = [this](const ChordCells& cells) { chords.push_back(cells); };
        Watch(dialog.onClosed, "closed");
    }

    void Open(const ChordCells& cells) { dialog.Open({100, 500, 180, 520}, cells, kRed); }

    std::vector<ChordCells> chords;
};

TEST(ChordMemoryPanel, SitsAboveItsAnchorAndInsideTheView) {
    DialogRig<ChordMemoryPanel> rig(0.8);
    rig.dialog.Open({100, 500, 180, 520}, {}, kRed);
    ExpectRect(rig.dialog.Layout().panel, {100, 287.2, 328, 495.2});
    rig.dialog.Open({1000, 50, 1020, 70}, {}, kRed);
    // There is no room above this anchor, so the panel stops 12.8 from the top and right edges.
    ExpectRect(rig.dialog.Layout().panel, {783.2, 12.8, 1011.2, 220.8});
}

TEST_F(ChordMemoryPanelTest, ADragReportsEachNewValueOfThePressedCell) {
    Open({3, 0, 0, 0});
    frame.Press({200, 343});
    // The press gives (392 - 343) / 7 = 7. At 345 it is 6.7, still 7, so nothing is reported. x =
    // 340 is over another cell, but the pressed one keeps the drag, and the far points are clamped
    // to 12 and -12.
    for (const CPoint& where : {CPoint(200, 345), {340, 392}, {200, 100}, {200, 700}}) {
        frame.Move(where);
    }
    frame.Release({200, 700});
    EXPECT_EQ(chords,
              (std::vector<ChordCells>{{3, 7, 0, 0}, {3, 0, 0, 0}, {3, 12, 0, 0}, {3, -12, 0, 0}}));
}

TEST_F(ChordMemoryPanelTest, ResetAlwaysReportsAndTheCrossCloses) {
    Open({3, 7, 0, -1});
    ExpectClicks({{{236, 262}, ""}, {{236, 262}, ""}, {{357, 262}, "closed"}});
    // The second click reports although all cells are already 0.
    EXPECT_EQ(chords, std::vector<ChordCells>(2));
}

TEST_F(ChordMemoryPanelTest, AHugeOffsetFillsOnlyItsBarAndKeepsItsValue) {
    Open({2000000000, 0, 0, 0});
    const test::Picture picture = frame.Render();
    const auto isDotted = [&](double y) {
        const CColor dot = picture.At({121.65, y});
        return dot.red > dot.green + 50;
    };
    EXPECT_TRUE(isDotted(311.65));
    EXPECT_FALSE(isDotted(278.65));
    EXPECT_FALSE(isDotted(401.65));

    frame.Click({340, 385});
    // One semitone above the middle sets the last cell to 1, and the first is passed on without
    // being clamped.
    EXPECT_EQ(chords, (std::vector<ChordCells>{{2000000000, 0, 0, 1}}));
}

}  // namespace
}  // namespace kuv::vst3::winui
