/*
 * Opens a dropdown in a 500 x 300 frame at scale 0.8 and checks its layout, its choices and how it
 * closes. The callbacks append to one text log, so a single comparison covers both which rows were
 * chosen and in what order. Clicks take their points from the current layout, so Row is valid for
 * the items shown last.
 */
#include "ui/controls/dropdown_list.h"

#include <gmock/gmock.h>

#include "support/ui/test_frame.h"

namespace kuv::vst3::winui {
namespace {

class Dropdown : public testing::Test {
protected:
    static constexpr CRect kAnchor{300, 20, 400, 40};

    Dropdown() {
        list_.onChoose = [this](int row) {
            // Records whether the list was still open during the callback: "row" means that it had
            // closed first, "open" that the row kept it open.
            log_ += (list_.IsOpen() ? "open" : "row") + std::to_string(row);
        };
        list_.onSubChoose = [this](int row) { log_ += "sub" + std::to_string(row); };
        list_.Show(kAnchor,
                   {{"A"}, {"B"}, {.separator = true}, {.enabled = false}, {.keepOpen = true}});
    }

    CPoint Row(int row) const { return list_.Menu().ItemRect(row).getCenter(); }

    static void ExpectRect(const CRect& rect, double left, double top, double width,
                           double height) {
        EXPECT_THAT((std::vector{rect.left, rect.top, rect.getWidth(), rect.getHeight()}),
                    testing::Pointwise(testing::DoubleNear(1e-9), {left, top, width, height}));
    }

    test::TestFrame frame_{500, 300};
    // Built from frame_, which must therefore be declared before it.
    DropdownList& list_ =
        frame_.Add<DropdownList>(CRect(0, 0, 500, 300), 0.8, DialogColors::accent);
    std::string log_;
};

TEST_F(Dropdown, LiesAtItsAnchorAndWithinTheFrame) {
    ExpectRect(list_.Menu().rect, 300, 44.8, 100, 103.2);
    list_.SetItems(1, {{"X"}}, 50);
    // The width is 50 x 0.8 = 40, and the submenu's right edge meets the menu's left edge at 300.
    ExpectRect(list_.Submenu().rect, 260, 68.8, 40, 28);
    list_.Show({100, 200, 200, 220}, std::vector<DropdownItem>(4), {.columns = 3, .above = true});
    // Centred on the anchor's x = 150, with its bottom at 195.2, which is 4.8 above the anchor.
    // Four items in three columns need two rows, so item 3 starts the second.
    ExpectRect(list_.Menu().rect, 72.4, 143.2, 155.2, 52);
    ExpectRect(list_.Menu().ItemRect(3), 74.8, 169.6, 49.6, 23.2);
    list_.Show(kAnchor, std::vector<DropdownItem>(20), {.width = 300});
    // The right edge stops at 487.2, 12.8 short of the frame's.
    ExpectRect(list_.Menu().rect, 247.2, 12.8, 240, 484);
}

TEST_F(Dropdown, ChoosesOnlyTheRowThatWasPressedAndReleased) {
    frame_.Drag(Row(0), Row(1));
    frame_.Click(Row(2));
    frame_.Click(Row(3));
    frame_.Click({5, 5}, {VSTGUI::MouseButton::Right});
    frame_.Click(Row(1));
    EXPECT_EQ(log_, "row1");
}

TEST_F(Dropdown, ASubmenuClosesAloneOrChoosesAndClosesAll) {
    frame_.Click(Row(4));
    list_.SetItems(4, {{"X"}}, 0);
    // A separator chooses nothing, but the click closes the submenu and leaves the menu open.
    frame_.Click(Row(2));
    EXPECT_TRUE(list_.Submenu().items.empty());
    list_.SetItems(4, {{"X"}, {"Y"}}, 0);
    frame_.Click(list_.Submenu().ItemRect(1).getCenter());
    EXPECT_EQ(log_, "open4sub1");
    EXPECT_FALSE(list_.IsOpen());
}

TEST_F(Dropdown, APressOutsideClosesItAndGoesNoFurther) {
    EXPECT_TRUE(frame_.Click({5, 5}));
    list_.Show(kAnchor, {});
    // A list without items does not count as open, so the click passes through it.
    EXPECT_FALSE(frame_.Click({5, 5}));
    EXPECT_EQ(log_, "");
}

}  // namespace

}  // namespace kuv::vst3::winui
