/*
 * Checks when a launched scene or pattern takes effect while the song runs, stops or jumps back. A
 * launch on a running transport leaves a pending marker with its target in sixteenths, and
 * ResolvePendingLaunches or a tick later turns it into the selection. JumpTo takes quarters, so a
 * position times four compares with launchStep. Each jump renders one frame, through which the
 * engine learns the new position.
 */
#include "ui/editor/actions/scene_launcher.h"

#include <gmock/gmock.h>

#include "ui/editor/actions/sequencer_editor_rig.h"

namespace kuv::test {
namespace {

struct LaunchRig : SequencerEditorRig {
    LaunchRig() {
        actions.ToggleSequencer();
        Start();
    }
    vst3::SceneLauncher& launcher = actions.launcher;
};

TEST(SceneLauncher, ScenesWaitForTheNextPointOfTheirGrid) {
    struct Case {
        int resolution;
        double quarters;
        int launchStep;
    };
    // The resolution is the number of points in a bar of 16 sixteenths. Quarter 5.3 is sixteenth
    // 21.2: with 4 points the next is 24, with 8 or 16 it is 22. Quarter 8.0 lies exactly on point
    // 32, which no longer counts, so the launch waits for 48.
    for (const auto c : {Case{4, 5.3, 24}, Case{1, 8.0, 48}, Case{16, 5.3, 22}, Case{8, 5.3, 22}}) {
        LaunchRig rig;
        rig.document.sequencer.sceneLaunchResolution = c.resolution;
        rig.JumpTo(c.quarters);
        rig.launcher.LaunchScene(2);
        const auto& marker = rig.launcher.PendingScene();
        EXPECT_TRUE(marker.active);
        EXPECT_EQ(marker.launchIndex, 2);
        EXPECT_EQ(marker.launchStep, c.launchStep) << c.resolution << " at " << c.quarters;
        EXPECT_EQ(rig.document.CurrentSceneIndex(), 0) << "not before it is heard";
    }
}

TEST(SceneLauncher, PatternsWaitForTheNextSixteenthWhateverTheirGrid) {
    LaunchRig rig;
    // A grid of whole bars would give 32 here instead of the 22 expected below.
    rig.document.sequencer.patternLaunchResolution = 1;
    rig.JumpTo(5.3);
    rig.launcher.LaunchTrackPattern(4);
    const auto& marker = rig.launcher.PendingPattern();
    EXPECT_TRUE(marker.active);
    EXPECT_EQ(marker.launchStep, 22);
    // The scene stores patterns counted from 1, so index 4 is kept as 5. What plays changes only
    // when the marker resolves at quarter 5.5, sixteenth 22.
    EXPECT_EQ(rig.document.sequencer.chordPresets[0].patterns[0], 5) << "the scene at once";
    EXPECT_EQ(rig.editor.TrackPatternIndex(0), 0);
    rig.JumpTo(5.5);
    rig.launcher.ResolvePendingLaunches();
    EXPECT_FALSE(marker.active);
    EXPECT_EQ(rig.editor.TrackPatternIndex(0), 4);
}

TEST(SceneLauncher, AMarkerFiresAtItsPointAfterALoopOrWhenTheTransportStops) {
    enum class Then { Reach, LoopBack, Stop };
    for (const auto then : {Then::Reach, Then::LoopBack, Then::Stop}) {
        LaunchRig rig;
        rig.document.sequencer.sceneLaunchResolution = 1;
        rig.JumpTo(29.0);
        rig.launcher.LaunchScene(3);  // At sixteenth 128.
        rig.launcher.ResolvePendingLaunches();
        // Sixteenth 127.6, just short of the marker, so it has to stay pending.
        rig.JumpTo(31.9);
        rig.launcher.ResolvePendingLaunches();
        ASSERT_TRUE(rig.launcher.PendingScene().active);
        if (then == Then::Reach) {
            rig.JumpTo(32.0);
        } else if (then == Then::LoopBack) {
            // The position falls from 31.9 to 0.1. Waiting on for 128 could last for ever in a
            // loop that ends before it, so the jump back fires the marker.
            rig.JumpTo(0.1);
        } else {
            rig.Stop();
            // Still short of 128, so only the stopped transport can fire the marker. The jump also
            // renders the frame that tells the engine's side of the stop.
            rig.JumpTo(31.95);
        }
        rig.launcher.ResolvePendingLaunches();
        EXPECT_FALSE(rig.launcher.PendingScene().active);
        EXPECT_EQ(rig.document.CurrentSceneIndex(), 3);
        EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
    }
}

TEST(SceneLauncher, WithoutATransportALaunchSelectsAtOnce) {
    LaunchRig rig;
    rig.Stop();
    rig.JumpTo(3.0);
    rig.launcher.LaunchScene(6);
    EXPECT_FALSE(rig.launcher.PendingScene().active);
    EXPECT_EQ(rig.document.CurrentSceneIndex(), 6);
    EXPECT_TRUE(rig.EnginePlaysWhatIsShown());
    rig.launcher.LaunchScene(8);
    EXPECT_EQ(rig.document.CurrentSceneIndex(), 6) << "there is no ninth scene";
}

TEST(SceneLauncher, TheEnginesOwnLaunchesAreFollowedAndReported) {
    LaunchRig rig;
    std::vector<int> reported;
    // Set before the first tick, which reports the initial scene 0.
    rig.engine.engine->SceneCallback = [&](int scene) { reported.push_back(scene); };
    rig.JumpTo(1.0);
    rig.Tick();
    // NaN means that the launch has no point in time. The second one has: quarter 7.0, which is
    // sixteenth 28.
    rig.engine.engine->Notifications.Push({4, std::numeric_limits<double>::quiet_NaN()});
    rig.engine.engine->Notifications.Push({5, 7.0});
    // Runs this one step alone, so that the selection can be checked before the report step sends
    // it.
    rig.actions.Tick(vst3::TickStep::Notifications);
    EXPECT_EQ(rig.document.CurrentSceneIndex(), 4) << "nothing was queued: selected at once";
    EXPECT_TRUE(rig.launcher.PendingScene().active);
    EXPECT_EQ(rig.launcher.PendingScene().launchStep, 28);
    rig.actions.Tick(vst3::TickStep::SceneReport);
    EXPECT_THAT(reported, testing::ElementsAre(0, 4));
    rig.JumpTo(7.0);
    rig.Tick();
    EXPECT_EQ(rig.document.CurrentSceneIndex(), 5);
    rig.Tick();  // The report comes before the launches in a tick.
    EXPECT_THAT(reported, testing::ElementsAre(0, 4, 5));
}

}  // namespace
}  // namespace kuv::test
