/*
 * Checks how presses and drags edit the cells of a toggle lane and a bar lane, each 16 columns of
 * 20 units. The lanes report edits as column and value pairs through onCellChanged, which Make
 * connects to one shared list. Filling a lane with SetSteps must not add to that list.
 */
#include <gmock/gmock.h>

#include "support/ui/test_frame.h"
#include "ui/controls/bar_lane.h"
#include "ui/controls/colors.h"
#include "ui/controls/toggle_lane.h"

namespace kuv::vst3::winui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Edit = std::pair<int, int>;

class Lanes : public testing::Test {
protected:
    template <typename Lane, typename... Arguments>
    Lane& Make(Arguments... arguments) {
        auto& lane = frame_.Add<Lane>(CRect(0, 0, 320, 104), arguments...);
        lane.onCellChanged = [this](int column, int value) { edits_.emplace_back(column, value); };
        return lane;
    }
    BarLane& MakeBars() { return Make<BarLane>(0, 127, false, false, Rgb(0xFFFFFF), 1.0); }

    /// A bar lane's cells reach from y = 2 to 102.
    static CPoint At(int column, double y = 52) { return {20.0 * column + 10, y}; }

    test::TestFrame frame_{320, 104};
    std::vector<Edit> edits_;
};

TEST_F(Lanes, APressCyclesACellAndTheDragPaintsVisibleOnes) {
    Make<ToggleLane>(3, kNoColor).SetVisibleSteps(12);
    frame_.Click(At(0));
    frame_.Press(At(0));
    // The press took cell 0 from 1 to 2, and the drag paints that 2. Going back to 0 changes
    // nothing, the jump to 11 does not fill the columns between, and 12 is hidden.
    for (const int column : {1, 0, 11, 12}) {
        frame_.Move(At(column));
    }
    frame_.Release(At(12));
    frame_.Click(At(1));
    EXPECT_FALSE(frame_.Click(At(12)));
    EXPECT_THAT(edits_, ElementsAre(Edit{0, 1}, Edit{0, 2}, Edit{1, 2}, Edit{11, 2}, Edit{1, 0}));
}

TEST_F(Lanes, ThePointersHeightSetsABar) {
    auto& lane = MakeBars();
    lane.SetVisibleSteps(4);
    frame_.Drag(At(0, 2), At(0, 500));
    // At y = 77 the value is 127 x 25 / 100 = 31.75, so 32. Column 4 is hidden and gets no edit.
    frame_.Drag(At(1, 77), At(4, 2));
    lane.SetRange(-12, 12, true, true);
    // The last flag switches to equal bands: 25 values share 100 units, 4 each. The top band ends
    // at y = 6, so 5.9 gives 12 and 6.1 gives 11.
    frame_.Drag(At(2, 5.9), At(2, 6.1));
    frame_.Drag(At(3, 101), At(3, -50));
    EXPECT_THAT(edits_, ElementsAre(Edit{0, 127}, Edit{0, 0}, Edit{1, 32}, Edit{2, 12}, Edit{2, 11},
                                    Edit{3, -12}, Edit{3, 12}));
}

TEST_F(Lanes, AHalfStepRoundsUpOnEitherSideOfZero) {
    // The bar's value is min + (max - min) x (102 - y) / 100, rounded.
    auto& lane = Make<BarLane>(-3, 3, true, false, Rgb(0xFFFFFF), 1.0);
    frame_.Click(At(0, 77));  // -3 + 1.5
    frame_.Click(At(1, 27));  // -3 + 4.5
    lane.SetRange(-2, 2, true, false);
    frame_.Click(At(2, 89.5));  // -2 + 0.5
    // -1.5 becomes -1 and 1.5 becomes 2. std::round would turn -1.5 into -2, away from zero.
    EXPECT_THAT(edits_, ElementsAre(Edit{0, -1}, Edit{1, 2}, Edit{2, -1}));
}

TEST_F(Lanes, ThePressThatSetsALastStepEditsNothing) {
    auto& lane = MakeBars();
    int clicked = -1;
    lane.onStepClicked = [&](int column) {
        clicked = column;
        // The callback shows the pressed column and leaves the click mode while the button is
        // still down. The rest of the drag is then over an editable cell, yet it must not paint,
        // because the press was spent on the step.
        lane.SetVisibleSteps(column + 1);
        lane.SetStepClickMode(false);
    };
    lane.SetVisibleSteps(12);
    lane.SetStepClickMode(true);
    frame_.Drag(At(14), At(14, 40));
    EXPECT_EQ(clicked, 14);
    EXPECT_THAT(edits_, IsEmpty());
}

TEST_F(Lanes, QuickPressesOnOneColumnCountUpToThree) {
    auto& lane = MakeBars();
    double nowMs = 0;
    std::string log;
    lane.clock = [&] { return nowMs; };
    lane.onDoubleClick = [&](int) { log += '2'; };
    lane.onTripleClick = [&] { log += '3'; };
    for (const auto& [column, waitMs] :
         {Edit{1, 0}, {1, 399}, {1, 399}, {1, 1}, {1, 1}, {1, 400}, {2, 1}}) {
        nowMs += waitMs;
        frame_.Click(At(column));
        log += '.';
    }
    EXPECT_EQ(log, ".2.3..2...");
}

TEST_F(Lanes, APageIsClampedAndPaddedWithTheMinimum) {
    auto& lane = MakeBars();
    lane.SetRange(-2, 2, true, false);
    std::vector<std::int32_t> values(50, 1);
    values[49] = 9;
    lane.SetSteps(values, 48);
    // The page starts at index 48: the 1 fits, the 9 is clamped to 2, and the cells past the end
    // of the 50 values get -2.
    EXPECT_THAT(std::span(lane.Cells()).first(3), ElementsAre(1, 2, -2));
    frame_.TakeRedraws();
    lane.SetSteps(values, 48);
    EXPECT_EQ(frame_.TakeRedraws(), 0);
    EXPECT_THAT(edits_, IsEmpty());
}

}  // namespace

}  // namespace kuv::vst3::winui
