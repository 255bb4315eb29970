/*
 * Tests how played notes become steps of the current pattern. A note is moved to the nearest
 * sixteenth, four to a quarter note; if that step is still ahead, the note waits in the recorder
 * until a later call finds the position there. Position and time come from the rig, so JumpTo has
 * to come before the call that should see the new position.
 */
#include "ui/editor/actions/step_recorder.h"

#include <cmath>

#include <gmock/gmock.h>

#include "ui/editor/actions/sequencer_editor_rig.h"

namespace kuv::test {
namespace {

struct RecordRig : SequencerEditorRig {
    RecordRig() {
        actions.ToggleSequencer();
        recorder.ToggleStepRecord();
        Start();
    }
    // Inside this struct the method hides the enum of the same name, which is why the parameter is
    // written kuv::Lane.
    const LaneDoc& Lane(kuv::Lane lane) { return document.sequencer.tracks[0].patterns[0][lane]; }
    vst3::StepRecorder& recorder = actions.recorder;
};

// 8.95 * 4 = 35.8 and 9.05 * 4 = 36.2 both round to step 36, and 36 mod 16 = 4. The first is ahead
// of the step and waits until 9.0; the second is past it and is written at once.
TEST(StepRecorder, ANoteIsQuantisedToTheNearestStepAndWaitsForIt) {
    for (const double played : {8.95, 9.05}) {
        RecordRig rig;
        rig.JumpTo(played);
        rig.recorder.StepRecordNote(62, 90, 1, played);
        const bool early = played < 9.0;
        EXPECT_EQ(rig.recorder.Waiting().size(), early ? 1U : 0U) << played;
        EXPECT_EQ(rig.Lane(Lane::Gate).stepValues[4], early ? 0 : 1) << played;
        rig.JumpTo(9.0);
        rig.recorder.ProcessTimedSteps(false);
        EXPECT_EQ(rig.Lane(Lane::Gate).stepValues[4], 1) << "step 37 is the fifth of 16";
        EXPECT_EQ(rig.Lane(Lane::Notes).stepValues[4], 2);
        EXPECT_EQ(rig.Lane(Lane::Fix).stepValues[4], 1);
        EXPECT_EQ(rig.Lane(Lane::Velocity).stepValues[4], 90);
    }
}

TEST(StepRecorder, NotesBecomeSemitonesAndOctavesAroundMiddleC) {
    struct Case {
        int played, note, octave;
    };
    // Distances are taken from key 60: 47 is 13 below, so note 11 in octave -2. Octaves are held
    // within -3 to 3, which turns the -5 of key 10 into -3. Key 200 is first held to 127, giving
    // note 7, and its octave 5 becomes 3.
    for (const auto c : {Case{61, 1, 0}, Case{47, 11, -2}, Case{10, 10, -3}, Case{200, 7, 3}}) {
        RecordRig rig;
        rig.JumpTo(1.0);
        // NAN gives no position of its own, so the transport's 1.0 counts, which is step 4.
        rig.recorder.StepRecordNote(c.played, 100, 1, NAN);
        EXPECT_EQ(rig.Lane(Lane::Notes).stepValues[4], c.note) << c.played;
        EXPECT_EQ(rig.Lane(Lane::Octave).stepValues[4], c.octave) << c.played;
    }
}

TEST(StepRecorder, ABackwardPatternTakesTheNoteAtTheStepItPlays) {
    RecordRig rig;
    rig.document.sequencer.tracks[0].patterns[0].direction = Direction::Backward;
    rig.JumpTo(0.0);
    rig.recorder.StepRecordNote(60, 100, 1, 0.0);
    // Played backward, the pattern starts on its last step, so position 0 belongs to step 15.
    EXPECT_EQ(rig.Lane(Lane::Gate).stepValues[15], 1);
}

TEST(StepRecorder, OtherChannelsAndAStoppedTransportRecordNothing) {
    RecordRig rig;
    rig.JumpTo(1.0);
    rig.recorder.StepRecordNote(60, 100, 2, NAN);
    EXPECT_THAT(rig.Lane(Lane::Gate).stepValues, testing::Each(0));
    rig.Stop();
    rig.JumpTo(1.0);
    rig.recorder.StepRecordNote(60, 100, 1, NAN);
    EXPECT_THAT(rig.Lane(Lane::Gate).stepValues, testing::Each(0));
    EXPECT_EQ(rig.feedback.status, (FakeFeedback::Texts{"STEP REC", "WAIT FOR TRANSPORT"}));
}

TEST(StepRecorder, WaitingNotesAreWrittenWhenRecordingEndsOrThePositionJumpsBack) {
    enum class Then { SwitchOff, JumpBack };
    for (const auto then : {Then::SwitchOff, Then::JumpBack}) {
        RecordRig rig;
        rig.JumpTo(2.9);
        rig.Tick();
        // 2.95 * 4 = 11.8 rounds to step 12, due at 3.0. At 2.9 the note still waits, and neither
        // ending may lose it.
        rig.recorder.StepRecordNote(60, 100, 1, 2.95);
        ASSERT_EQ(rig.recorder.Waiting().size(), 1U);
        if (then == Then::SwitchOff) {
            rig.recorder.ToggleStepRecord();
            EXPECT_EQ(rig.feedback.status, (FakeFeedback::Texts{"STEP REC", "OFF"}));
        } else {
            rig.JumpTo(0.5);
            rig.Tick();
        }
        EXPECT_TRUE(rig.recorder.Waiting().empty());
        EXPECT_EQ(rig.Lane(Lane::Gate).stepValues[12], 1);
    }
}

TEST(StepRecorder, ALoopBeforeANoteIsNotTakenForAJumpAfterIt) {
    // A note waits and is written just before the host loops from 3.9 back to 0. A note played
    // after the loop waits for its step too, and is not written at once as if the song had
    // jumped back again.
    RecordRig rig;
    rig.JumpTo(3.7);
    rig.Tick();
    // 3.74 belongs to step 15, due at 3.75, so the tick at 3.9 writes it.
    rig.recorder.StepRecordNote(60, 100, 1, 3.74);
    ASSERT_EQ(rig.recorder.Waiting().size(), 1U);
    rig.JumpTo(3.9);
    rig.Tick();
    ASSERT_TRUE(rig.recorder.Waiting().empty());
    for (const double position : {0.0, 0.2}) {
        rig.JumpTo(position);
        rig.Tick();
    }
    // 0.24 belongs to step 1, due at 0.25. The tick at 0.21 is earlier than the played position
    // but later than the last tick at 0.2, so it is no jump back.
    rig.recorder.StepRecordNote(60, 100, 1, 0.24);
    rig.JumpTo(0.21);
    rig.Tick();
    EXPECT_EQ(rig.recorder.Waiting().size(), 1U);
    EXPECT_EQ(rig.Lane(Lane::Gate).stepValues[1], 0);
}

}  // namespace
}  // namespace kuv::test
