/*
 * Checks that copy-slot mode and the scene pad mode share one countdown, which AdvanceBlink moves
 * by a tick and which arming either of them starts afresh.
 */
#include "ui/editor/actions/one_shot_modes.h"

#include <gtest/gtest.h>

#include "support/editor/fake_feedback.h"

namespace kuv::vst3 {
namespace {

TEST(OneShotModes, GiveUpTogetherOnThe304thTickAfterTheLastWasArmed) {
    test::FakeFeedback feedback;
    OneShotModes modes{feedback};
    const auto tick = [&modes](int count) {
        for (int done = 0; done < count; ++done) {
            modes.AdvanceBlink();
        }
    };
    modes.SetSceneMode(PadMode::Swap);
    tick(200);
    modes.ArmCopySlotMode(2);
    // By now 503 ticks have passed since Swap was set; it lives on only because arming copy-slot
    // mode restarted the count.
    tick(303);
    EXPECT_EQ(modes.CopySlotSource(), 2);
    EXPECT_EQ(modes.SceneMode(), PadMode::Swap);

    feedback.refreshed.clear();
    tick(1);
    EXPECT_FALSE(modes.CopySlotSource());
    EXPECT_EQ(modes.SceneMode(), PadMode::None);
    EXPECT_EQ(feedback.refreshed, (std::set{PanelId::Sampler, PanelId::Sequencer}));

    // Once both modes have ended, further ticks refresh no panel.
    feedback.refreshed.clear();
    tick(1);
    EXPECT_TRUE(feedback.refreshed.empty());
}

}  // namespace
}  // namespace kuv::vst3
