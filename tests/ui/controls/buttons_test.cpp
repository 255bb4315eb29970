/*
 * Sends mouse events to the clickable controls and checks the values that reach ControlRig's
 * listener. Two helpers hold the shared contracts: ExpectClicks for controls that report once on
 * release, ExpectHolds for those that report 1 on the press and 0 at the end. Both act on the
 * control that Make placed last, and both rely on TakeReports emptying the log between checks.
 */
#include <functional>

#include <gmock/gmock.h>

#include "ui/controls/chip.h"
#include "ui/controls/control_rig.h"
#include "ui/controls/input_toggle.h"
#include "ui/controls/model_title.h"
#include "ui/controls/pad_button.h"
#include "ui/controls/text_button.h"
#include "ui/controls/top_bar_chip.h"

namespace kuv::vst3::winui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Buttons : public ControlRig {
protected:
    PadButton& MakePad() { return Make<PadButton>("1", kNoColor, kNoColor, kNoColor); }

    // Up to the first check nothing may be reported: not for a drag off the control, a right
    // click, a cancelled press with its late release, or a press that leaves and returns. That
    // last press is still down, so the release inside gives the single 1, and the value must then
    // be back at 0.
    void ExpectClicks(const VSTGUI::CControl& button) {
        frame_.Drag(kInside, kOutside);
        frame_.Click(kInside, {VSTGUI::MouseButton::Right});
        frame_.Press(kInside);
        frame_.CancelPress();
        frame_.Release(kInside);
        frame_.Press(kInside, {.modifiers = VSTGUI::Modifiers(VSTGUI::ModifierKey::Control)});
        frame_.Move(kOutside);
        frame_.Move(kInside);
        EXPECT_THAT(TakeReports(), IsEmpty());
        frame_.Release(kInside);
        EXPECT_THAT(TakeReports(), ElementsAre(1));
        EXPECT_EQ(button.getValue(), 0);
    }

    void ExpectHolds() {
        frame_.Press(kInside);
        frame_.Move(kOutside);
        // Leaving the control does not end the hold; the 0 comes with the release outside.
        EXPECT_THAT(TakeReports(), ElementsAre(1));
        frame_.Release(kOutside);
        frame_.Click(kInside);
        frame_.Press(kInside);
        frame_.CancelPress();
        EXPECT_THAT(TakeReports(), ElementsAre(0, 1, 0, 1, 0));
    }
};

TEST_F(Buttons, AClickIsReportedOnceOnAReleaseInside) {
    ExpectClicks(Make<TextButton>());
    ExpectClicks(Make<Chip>("EDIT", ChipStyle{}, false));
    ExpectClicks(Make<TopBarChip>("Save"));
    ExpectClicks(Make<InputToggle>());
    ExpectClicks(MakePad());
}

TEST_F(Buttons, AHoldEndsWithAnyReleaseOrACancel) {
    MakePad().SetHoldMode(true);
    ExpectHolds();
    Make<ModelTitle>(26.0, 9.0, 6.0);
    ExpectHolds();
}

TEST_F(Buttons, APadThatIsDisabledWhileHeldStillEndsItsHold) {
    auto& pad = MakePad();
    pad.SetHoldMode(true);
    frame_.Press(kInside);
    // Disabling must not swallow the 0 that ends the running hold, or the listener would be left
    // at 1.
    pad.SetDisabled(true);
    frame_.Release(kInside);
    EXPECT_FALSE(frame_.Click(kInside));
    EXPECT_THAT(TakeReports(), ElementsAre(1, 0));
}

TEST_F(Buttons, AToggleChipFlipsUnlessItIsDisabled) {
    auto& chip = Make<Chip>("M", ChipStyle{}, true);
    chip.SetDimmed(true);
    frame_.Click(kInside);
    frame_.Click(kInside);
    chip.SetEnabled(false);
    frame_.Click(kInside);
    EXPECT_THAT(TakeReports(), ElementsAre(1, 0));
}

TEST_F(Buttons, AChipHandsItsDragOverAndReportsNothing) {
    std::vector<std::pair<double, bool>> drags;
    Make<Chip>("M", ChipStyle{}, true).onDrag = [&](const CPoint& where, bool pressed) {
        drags.emplace_back(where.x, pressed);
    };
    frame_.Drag(kInside, {70, 30});
    EXPECT_THAT(drags, ElementsAre(std::pair{60, true}, std::pair{70, false}));
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(Buttons, ProgressReplacesTheLitBodyAndRedrawsOnlyOnAChange) {
    const ChipStyle style{.litBackground = Rgb(0xFF0000), .progress = Rgb(0x00FF00)};
    auto& chip = Make<Chip>("", style, true);
    chip.ShowValue(1);
    EXPECT_EQ(frame_.Render().At({62, 30}), style.litBackground);
    frame_.TakeRedraws();
    chip.SetProgress(0.5);
    chip.SetProgress(0.5);
    chip.ShowValue(1);
    EXPECT_EQ(frame_.TakeRedraws(), 1);
    EXPECT_EQ(frame_.Render().At({58, 30}), style.progress);
    // Half of the 100 wide body ends at x = 60, so 62 shows the unlit background although the
    // value is still 1.
    EXPECT_EQ(frame_.Render().At({62, 30}), style.background);
}

}  // namespace

}  // namespace kuv::vst3::winui
