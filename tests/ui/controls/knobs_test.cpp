/*
 * Checks how drags, double clicks and the wheel turn into values on the knobs, the segment display
 * and the slider, and how a knob is drawn. Input goes through the rig's frame, and the comparisons
 * rely on a value being reported when it changes and not when it stays the same. Values set with
 * ShowValue are starting points and do not show up in the log.
 */
#include <gmock/gmock.h>

#include "ui/controls/colors.h"
#include "ui/controls/control_rig.h"
#include "ui/controls/drawing.h"
#include "ui/controls/h_slider.h"
#include "ui/controls/knob.h"
#include "ui/controls/mini_knob.h"
#include "ui/controls/seg_display.h"
#include "ui/controls/swing_knob.h"

namespace kuv::vst3::winui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Knobs : public ControlRig {
protected:
    // Travels are measured from kInside and not from the previous move, with up as positive. The
    // release is back at kInside and must not change the value.
    void DragUp(std::initializer_list<double> travels, test::Held held = {}) {
        frame_.Press(kInside, held);
        for (const double travel : travels) {
            frame_.Move(kInside - CPoint(0, travel), held);
        }
        frame_.Release(kInside, held);
    }
};

TEST_F(Knobs, ADragCountsFromItsStartWithOrWithoutControl) {
    Make<MiniKnob>(-50, 50).ShowValue(-40);
    DragUp({120, 300, 400, 0});
    // A travel of 240 covers the range of 100, so 120 adds 50 to -40. At 300 the value stops at
    // 50, 400 repeats it silently, and 0 returns to the start.
    EXPECT_THAT(TakeReports(), ElementsAre(10, 50, -40));
    DragUp({24}, {.modifiers = VSTGUI::Modifiers(VSTGUI::ModifierKey::Control)});
    EXPECT_THAT(TakeReports(), ElementsAre(-30));
    EXPECT_FALSE(frame_.Click(kInside, {VSTGUI::MouseButton::Right}));

    Make<SegDisplay>(1, 16, true);
    DragUp({5, 6, 33, -50});
    // The travel of -50 stops at the minimum of 1. Four moves give three reports because one of
    // them changes nothing.
    EXPECT_THAT(TakeReports(), ElementsAre(2, 4, 1));
}

TEST_F(Knobs, ADoubleClickRestoresTheDefaultAndDragsOnFromIt) {
    auto& knob = Make<MiniKnob>(0, 100);
    knob.ShowValue(70);
    // No default is set yet, so this press leaves 70 alone and reports nothing.
    frame_.PressAgain(kInside);
    frame_.Release(kInside);
    knob.SetDefaultValue(18);
    frame_.PressAgain(kInside);
    frame_.Move(kInside - CPoint(0, 24));
    // The drag starts from the restored 18, and 24 / 240 x 100 adds 10.
    EXPECT_THAT(TakeReports(), ElementsAre(18, 28));
}

TEST_F(Knobs, TheWheelCarriesFractionsAndMovesAsFarDownAsUp) {
    auto& knob = Make<MiniKnob>(0, 100);
    frame_.Wheel(kInside, 1, VSTGUI::Modifiers(VSTGUI::ModifierKey::Shift));
    // One shifted notch is too little for a whole step; its fraction is kept, so the second one
    // reaches 1.
    EXPECT_EQ(knob.IntValue(), 0);
    frame_.Wheel(kInside, 1, VSTGUI::Modifiers(VSTGUI::ModifierKey::Shift));
    EXPECT_THAT(TakeReports(), ElementsAre(1));

    Make<MiniKnob>(0, 288);
    frame_.Wheel(kInside, 2);
    frame_.PreciseWheel(kInside, -1);
    frame_.PreciseWheel(kInside, 1.5);
    EXPECT_FALSE(frame_.Wheel(kInside, 0));
    EXPECT_THAT(TakeReports(), ElementsAre(12, 6, 9));
}

TEST_F(Knobs, ADisabledOneTakesNoInput) {
    Make<MiniKnob>(0, 100).SetDisabled(true);
    EXPECT_FALSE(frame_.Wheel(kInside, 1));
    DragUp({100});
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(Knobs, SwingComesOnAtTheSlightestTurnAndIgnoresTheWheel) {
    Make<SwingKnob>(0.8);
    EXPECT_FALSE(frame_.Wheel(kInside, 10));
    DragUp({1, 0, 500});
    DragUp({-10});
    // One pixel up already leaves 50 for 51, while ten pixels down take 75 only to 74.
    EXPECT_THAT(TakeReports(), ElementsAre(51, 50, 75, 74));
}

TEST_F(Knobs, ASliderJumpsToThePointerEvenWhenDimmed) {
    Make<HSlider>().SetDimmed(true);
    frame_.Drag({35, 30}, {500, 0});
    frame_.Wheel(kInside, -1);
    frame_.Drag(kInside, {-5, 0});
    // The slider spans x = 10 to 110 for 0 to 1000, so 35 gives 250. Points beyond its ends are
    // clamped, and one notch is worth 20.
    EXPECT_THAT(TakeReports(), ElementsAre(250, 1000, 980, 500, 0));
}

TEST_F(Knobs, ThePointerAndTheModulationArcFollowTheValue) {
    constexpr CColor kBody = Rgb(0x0000FF);
    constexpr CColor kPointer = Rgb(0x00FF00);
    auto& knob = Make<Knob>(0, 100, kBody, kPointer, "LPF", 11);
    knob.ShowValue(75);
    knob.SetModulation(-25);
    const auto picture = frame_.Render(4);
    const auto at = [&](double radius, double degrees) {
        // Value 75 points to (0.75 - 0.5) x 280 = 70 degrees, and the arc runs back to 0 degrees
        // for 50. So 42 lies on it, while -14 and 98 lie off its two ends.
        return picture.At(DialPoint({31, 42.4}, radius, degrees));
    };
    EXPECT_EQ(at(7, 70), kPointer);
    EXPECT_EQ(at(7, -70), kBody);
    EXPECT_EQ(at(18.72, 42), PaletteColor(ThemeColor::KnobModulation));
    EXPECT_EQ(at(18.72, -14), Rgb(0));
    EXPECT_EQ(at(18.72, 98), Rgb(0));
}

}  // namespace

}  // namespace kuv::vst3::winui
