/*
 * Checks how a modulation amount moves a loop mode in whole steps, and how a target's amount is
 * looked up in the array of live values.
 */
#include "ui/editor/actions/live_modulation.h"

#include <gtest/gtest.h>

namespace kuv::vst3 {
namespace {

TEST(LiveModulation, AControlLaneMovesTheLoopModeByWholeModes) {
    struct Case {
        int loopMode, modulation, mode;
        bool modulated;
    };
    // At mode 1, 12 is too little to move and 13 moves one mode up. The flag survives clamping: 0
    // under -62 stays 0 yet counts as modulated, while a stored 7 is merely clamped to 2.
    for (const auto c : {Case{1, 40, 2, true}, Case{1, -20, 0, true}, Case{1, 12, 1, false},
                         Case{1, 13, 2, true}, Case{0, -62, 0, true}, Case{0, 38, 2, true},
                         Case{2, 100, 2, true}, Case{7, 0, 2, false}}) {
        const auto shown = LoopModeUnder(c.loopMode, c.modulation);
        EXPECT_EQ(shown.mode, c.mode) << c.loopMode << " under " << c.modulation;
        EXPECT_EQ(shown.modulated, c.modulated) << c.loopMode << " under " << c.modulation;
    }
}

TEST(LiveModulation, CodesOutsideTheTargetsHaveNone) {
    LiveModulationValues values{};
    values[9] = -30;
    EXPECT_EQ(ModulationOf(values, ControlTarget::Level), -30);
    EXPECT_EQ(ModulationOf(values, ControlTarget::None), 0);
    EXPECT_EQ(ModulationOf(values, static_cast<ControlTarget>(12)), 0);
}

}  // namespace
}  // namespace kuv::vst3
