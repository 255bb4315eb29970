/*
 * Checks when queued scenes and tracks take over from the live pattern, and which one wins when
 * several compete. The rig plays to a position in quarters, a launch is made, and the log of sent
 * notes shows the outcome: patterns start from different roots, so a note tells both its pattern
 * and its step. A launched pattern joins at the step of the song position instead of starting
 * over. The last test publishes from two threads at once while a third runs the blocks.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/sequencer/sequencer_rig.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using enum EngineEvent::Kind;

// The list holds one scene, so 0 is the one index that can be launched.
CompiledScenes OneScene(const PatternSnapshot& pattern, int resolution) {
    return {{EncodePatternRecord(pattern)}, resolution};
}

TEST(Launch, ScenesLaunchOnTheNextPointOfTheGrid) {
    // The resolution is a fraction of a whole note: 1 gives a grid of 4 quarters, 16 one of 0.25.
    // From 5.3 the next points are 8.0 for 1, 6.0 for 4 and 5.5 for both 8 and 16.
    for (const auto& [resolution, position] : {std::pair{1, 8.0}, {4, 6.0}, {8, 5.5}, {16, 5.5}}) {
        SequencerRig rig{ScalePattern(20)};
        rig.core->InstallScenes(OneScene(ScalePattern(80), resolution));
        EXPECT_EQ(rig.core->LaunchScene(0), std::nullopt) << "while stopped";
        rig.PlayTo(5.3);
        EXPECT_EQ(rig.core->LaunchScene(5), std::nullopt);
        EXPECT_EQ(rig.core->LaunchScene(0), position);
        rig.PlayTo(8.1);
        // There is one note per sixteenth, so the step is also the index in the log. A launch at
        // 5.5 is step 22: note 25 comes before it and note 86 at it.
        const int step = static_cast<int>(position * 4);
        EXPECT_EQ(rig.Notes().at(step - 1), 20 + (step - 1) % 16);
        EXPECT_EQ(rig.Notes().at(step), 80 + step % 16);
    }
}

TEST(Launch, TheLatestLaunchWinsWhicheverThreadMadeIt) {
    for (const bool editorLast : {false, true}) {
        SequencerRig rig{ScalePattern(20)};
        rig.core->InstallScenes(OneScene(ScalePattern(80), 16));
        rig.PlayTo(0.1);
        rig.QueueScene(ScalePattern(40), 0.25);
        // Sixteenths put this launch at 0.25 as well, so it replaces the scene with root 40, which
        // is never heard.
        ASSERT_EQ(rig.core->LaunchScene(0), 0.25);
        if (editorLast) {
            rig.QueueScene(ScalePattern(60), 0.25);
        }
        rig.PlayTo(0.4);
        EXPECT_THAT(rig.Notes(), ElementsAre(20, editorLast ? 61 : 81));
    }
}

TEST(Launch, ATrackLaunchFollowsASceneAtTheSamePositionUnlessCancelled) {
    for (const bool cancelled : {false, true}) {
        SequencerRig rig{ScalePattern(20)};
        rig.core->QueueTrackRecord(EncodePatternRecord(ScalePattern(60)), 0.5, 0);
        // Queued after the track, and yet the track's launch still lands on top: from step 2 on
        // the notes are 62 and 63, or 42 and 43 once it is cancelled.
        rig.QueueScene(ScalePattern(40), 0.5);
        rig.PlayTo(0.1);
        if (cancelled) {
            rig.core->CancelTrackLaunch();
        }
        rig.PlayTo(0.9);
        const int root = cancelled ? 40 : 60;
        EXPECT_THAT(rig.Notes(), ElementsAre(20, 21, root + 2, root + 3));
    }
}

TEST(Launch, NothingCompiledFromASongThatARestoreHasReplacedReachesTheSequencer) {
    for (const bool replaced : {false, true}) {
        SequencerRig rig{ScalePattern(20)};
        const std::uint64_t song = rig.core->Song();
        if (replaced) {
            // The number taken above is now out of date, so the calls that carry it are refused.
            rig.core->DropLaunches();
        }
        const auto record = EncodePatternRecord(ScalePattern(40));
        EXPECT_EQ(rig.core->SetLivePatternRecord(EncodePatternRecord(ScalePattern(60)), song),
                  !replaced);
        EXPECT_EQ(rig.core->InstallScenes(OneScene(ScalePattern(80), 16), song), !replaced);
        EXPECT_EQ(rig.core->QueueSceneRecord(record, 0.5, 1, song), !replaced);
        EXPECT_EQ(rig.core->QueueTrackRecord(record, 0.5, 0, 1, song), !replaced);
        EXPECT_EQ(rig.core->WaitingSceneLaunch().has_value(), !replaced);
        rig.PlayTo(0.9);
        EXPECT_EQ(rig.core->LaunchScene(0).has_value(), !replaced) << "an installed scene";
        const int live = replaced ? 20 : 60;
        const int launched = replaced ? 20 : 40;
        // If accepted, the live pattern plays 60 and 61 and the launch at 0.5 follows with 42 and
        // 43. If refused, the first pattern runs on with 20 to 23.
        EXPECT_THAT(rig.Notes(), ElementsAre(live, live + 1, launched + 2, launched + 3));
    }
}

TEST(Launch, AnEmptiedTrackIsReleasedAtTheLaunchPlusItsOffset) {
    PatternSnapshot pattern = ScalePattern(60);
    // The longer step keeps note 60 sounding past the launch, so it is the launch that ends it.
    pattern.tracks[0].resolution = 1;
    SequencerRig rig{pattern};
    rig.core->SetTrackOffsets(std::array{100});
    rig.QueueScene({}, 1.0);
    rig.PlayTo(3.0);
    // One quarter is 24000 frames and the offset of 100 ms another 4800.
    EXPECT_EQ(rig.heard.back(), (Heard{24000 + 4800, NoteOff, 60}));
}

TEST(Launch, AnEarlyTrackKeepsTheFirstValuesOfItsNewLanes) {
    PatternSnapshot launched = ScalePattern(40);
    launched.tracks[0].controlATarget = 5;
    // Control steps lie one above the value they send: 65 goes out as 64.
    launched.tracks[0].ccASteps.fill(65);
    SequencerRig rig{ScalePattern(20)};
    rig.core->SetTrackOffsets(std::array{-100});
    rig.QueueScene(launched, 1.0);
    while (rig.transport.position < 1.2) {
        // Blocks of 1500 frames, a quarter of a step, show closely when the lane takes hold.
        rig.Block(SequencerRig::kStepFrames / 4);
        const bool valueSent = !rig.All(Controller).empty();
        // Target 5 has bit 4. The mask may claim the lane no sooner than its first value has been
        // sent, and must do so from then on.
        ASSERT_EQ((rig.laneMasks[0] & 1 << 4) != 0, valueSent) << "at " << rig.transport.position;
    }
    // The launch at frame 24000 comes 100 ms, or 4800 frames, early on this track.
    EXPECT_EQ(rig.All(Controller).front(), (Heard{19200, Controller, 5, 64}));
}

TEST(Launch, OnlyTheFirstStoppedBlockCancels) {
    for (const bool queuedWhileStopped : {false, true}) {
        SequencerRig rig{ScalePattern(20)};
        rig.PlayTo(0.1);
        rig.QueueScene(ScalePattern(40), 0.5);
        rig.transport.state = HostTransport::State::Stopped;
        // The first stopped block drops the launch that was waiting. One queued after it survives
        // the second stopped block and plays as 42 at step 2.
        rig.Block(1);
        EXPECT_FALSE(rig.core->Positions().playing);
        if (queuedWhileStopped) {
            rig.QueueScene(ScalePattern(40), 0.5);
        }
        rig.Block(1);
        rig.transport.state = HostTransport::State::Running;
        rig.PlayTo(0.6);
        EXPECT_EQ(rig.Notes().back(), queuedWhileStopped ? 42 : 22);
    }
}

TEST(Launch, ALoopThatEndsAtTheLaunchStillLaunches) {
    SequencerRig rig{ScalePattern(20)};
    rig.QueueScene(ScalePattern(40), 4.0);
    // The playhead stops two frames short of the loop's end and jumps back, so no block ever
    // reaches 4.0 itself.
    rig.PlayTo(3.9999);
    rig.transport.position = 0.0;
    rig.PlayTo(0.1);
    EXPECT_EQ(rig.Notes().back(), 40);
}

// The second track lags, so the launch stays scheduled for a while after the first has switched.
SequencerRig JustAfterALaunch() {
    // 200 ms are 0.4 quarters, so the second track switches at 1.4, while the rig stops at 1.05.
    SequencerRig rig{ScalePattern(20, 2)};
    rig.core->SetTrackOffsets(std::array{0, 200});
    rig.QueueScene(ScalePattern(40, 2), 1.0);
    rig.PlayTo(1.05);
    rig.heard.clear();
    return rig;
}

TEST(Launch, ALivePatternTakesThePlaceOfALaunchThatHasBegun) {
    SequencerRig rig = JustAfterALaunch();
    rig.SetLive(ScalePattern(60, 2));
    rig.PlayTo(1.8);
    EXPECT_THAT(rig.Notes(0), ElementsAre(65, 66, 67));
    // Step 3 of the second track sounds at 1.15, before its switch at 1.4, and so still comes from
    // the first pattern. Steps 4 and 5 come from the new live one.
    EXPECT_THAT(rig.Notes(1), ElementsAre(23, 64, 65));
    // Note 44 began at the launch and still ends after its own half step, 3000 frames later,
    // although its pattern has been replaced.
    EXPECT_EQ(rig.All(NoteOff).front(), (Heard{27000, NoteOff, 44}));
}

TEST(Launch, TheNextLaunchDoesNotUndoOneThatHasBegun) {
    SequencerRig rig = JustAfterALaunch();
    rig.QueueScene(ScalePattern(60, 2), 1.75);
    rig.PlayTo(1.8);
    // Steps 5 and 6 stay with the launch that has begun, and step 7, at 1.75, is the first of the
    // next.
    EXPECT_THAT(rig.Notes(), ElementsAre(45, 46, 67));
}

// Each pattern plays one note, at a velocity equal to it, so a torn hand-over would be heard.
PatternSnapshot OneNotePattern(int note) {
    PatternSnapshot pattern = ScalePattern(note, kMaxTracks);
    for (TrackSnapshot& track : pattern.tracks) {
        track.notesLastStep = 1;
        track.velocitySteps.fill(note);
    }
    return pattern;
}

void SendEverything(SequencerCore& core, int note) {
    const PatternRecord record = EncodePatternRecord(OneNotePattern(note));
    // A sixteenth ahead of the playhead, so that launches keep falling due while both threads
    // write.
    const double position = core.Positions().songPosition + 0.25;
    core.SetUseSequencer(note % 16 != 0);
    core.RestoreState({{note, -note}, record, {}});
    core.InstallScenes({{record}, 16});
    core.QueueSceneRecord(record, position);
    core.QueueTrackRecord(record, position, note % kMaxTracks);
    core.RequestBarRestart(note % 2 == 0);
    // Whichever thread wrote last, the saved record must be whole.
    EXPECT_EQ(core.SaveState().liveRecord.size(), kPatternRecordWords);
}

TEST(SequencerThreads, PatternsNeverTearWhileTwoThreadsPublish) {
    SequencerRig rig{OneNotePattern(1)};
    rig.Block(1);
    // Falls to zero when both writers are done, which ends the block loop below.
    std::atomic<int> writing{2};
    const auto write = [&] {
        for (int note = 1; note <= kMaxMidiValue; ++note) {
            SendEverything(*rig.core, note);
        }
        --writing;
    };
    // Declared after the rig and the lambda, both threads are joined before either of these is
    // destroyed.
    const std::jthread editor{write};
    const std::jthread host{write};
    for (int block = 0; writing > 0; ++block) {
        if (block % 8 == 0) {
            std::ignore = rig.core->LaunchScene(0);
        }
        rig.Block(2000);
    }
    rig.transport.state = HostTransport::State::Stopped;
    // A block with the transport stopped has to release whatever still sounds, or the check for
    // held notes fails.
    rig.Block(1);

    EXPECT_TRUE(std::ranges::all_of(rig.heard, [](const Heard& message) {
        return message.kind != NoteOn || message.data1 == message.data2;
    }));
    EXPECT_THAT(rig.Held(), testing::IsEmpty());
}

}  // namespace
}  // namespace kuv::test
