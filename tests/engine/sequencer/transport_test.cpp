/*
 * Drives the sequencer through what a host can do to its transport: odd block sizes, starts in
 * mid-bar, loops, jumps, tempo changes and stops. The tests move rig.transport by hand between
 * PlayTo or Block calls, then check the notes, their frames counted from the rig's first block,
 * and which notes are still held. Host positions are in quarter notes and track offsets in
 * milliseconds, so an offset's length in quarters depends on the tempo. Several tests use
 * ScalePattern(0) with a long note lane, so that a skipped or repeated step shows up as a gap or
 * repeat in the note numbers.
 */
#include <functional>
#include <limits>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "engine/sequencer/sequencer_rig.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EngineEvent::Kind;
using State = HostTransport::State;

// The seed fixes the whole pattern, so songs built from the same seeds can be compared. The tracks
// differ in resolution and direction, and the lanes loop after 3 to 22 steps, which keeps them
// drifting against one another.
PatternSnapshot BusyPattern(unsigned seed) {
    std::mt19937 random{seed};
    PatternSnapshot pattern = ScalePattern(30, kMaxTracks);
    pattern.swingPercent = 63;
    for (int index = 0; index < kMaxTracks; ++index) {
        TrackSnapshot& track = pattern.tracks[index];
        track.resolution = std::array{16, 32, 216, 116, 232, 8}[index];
        track.direction = static_cast<Direction>(index);
        track.portamentoCc = 65;
        for (const Lane lane : kAllLanes) {
            track.LastStep(lane) = 3 + static_cast<int>(random() % 20);
            for (int& value : track.Steps(lane)) {
                const int max = LaneValueRange(lane).max;
                // About one value in three is replaced, within its lane's range; the rest keep the
                // scale pattern's setting.
                value = random() % 3 != 0 ? value : static_cast<int>(random() % (max + 1));
            }
        }
    }
    return pattern;
}

// Puts offsets, a bar restart, a scene launch and a track launch into one run of 200000 frames,
// about ten quarters. At 44100 Hz and 133 BPM a quarter is some 19894.7 frames, so steps fall
// between whole frames and rounding is put to the test too.
SequencerRig PlayBusySong(const std::function<int()>& nextBlockFrames) {
    constexpr int kFrames = 200000;
    SequencerRig rig{BusyPattern(1)};
    rig.sampleRate = 44100.0;
    rig.transport.tempoBpm = 133.0;
    rig.core->SetTrackOffsets(std::array{0, 35, -20, 200, -200, 1});
    rig.core->RequestBarRestart(true);
    rig.QueueScene(BusyPattern(2), 6.0);
    rig.core->QueueTrackRecord(EncodePatternRecord(BusyPattern(3)), 5.75, 2);
    for (int left = kFrames, frames = 0; left > 0; left -= frames) {
        // Cutting the last block to what is left makes runs of different block sizes end on the
        // same frame.
        frames = std::min(nextBlockFrames(), left);
        rig.Block(frames);
    }
    return rig;
}

void ExpectWithinAFrame(const std::vector<Heard>& actual, const std::vector<Heard>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    // Two silent runs would match without proving anything.
    ASSERT_FALSE(expected.empty());
    for (std::size_t index = 0; index < actual.size(); ++index) {
        Heard message = actual[index];
        ASSERT_LE(std::abs(message.frame - expected[index].frame), 1) << message;
        // Once the frame is known to be within one, copying it lets the equality below compare the
        // remaining fields.
        message.frame = expected[index].frame;
        ASSERT_EQ(message, expected[index]);
    }
}

TEST(Transport, TheBlockSizeChangesNothing) {
    const SequencerRig expected = PlayBusySong([] { return 512; });
    std::mt19937 random{7};
    // Size 0 stands for random blocks of 0 to 2999 frames, empty ones included.
    for (const int size : {1, 37, 8192, 0}) {
        const SequencerRig rig =
            PlayBusySong([&] { return size > 0 ? size : static_cast<int>(random() % 3000); });
        // Messages are compared by channel and kind, because a difference of one frame may swap
        // the order of unrelated messages.
        for (int channel = 0; channel < kMaxTracks; ++channel) {
            for (const auto kind : {NoteOn, NoteOff, Controller}) {
                SCOPED_TRACE(testing::Message() << "size " << size << ", channel " << channel);
                ExpectWithinAFrame(rig.All(kind, channel), expected.All(kind, channel));
            }
        }
    }
}

TEST(Transport, AStartInsideAStepPlaysItAtOnceAndCountsFromTheBarLine) {
    SequencerRig rig{ScalePattern(60)};
    rig.transport.position = 5.3;
    // An empty block at the start must not use up the first step, which still has to sound at
    // frame 0. Position 5.3 is 1.3 quarters into the bar at 4.0, so that is step 5, note 65; step
    // 6 follows 0.2 quarters later, at frame 4800.
    rig.Block(0);
    rig.PlayTo(5.6);
    EXPECT_THAT(rig.Notes(), ElementsAre(65, 66));
    EXPECT_THAT(rig.Onsets(), ElementsAre(0, 4800));

    rig.Block(1);
    const PlayPositions& shown = rig.core->Positions();
    EXPECT_EQ(shown.patternStart, 4.0);
    // (5.6 - 4.0) / 4 is 0.4. The tolerance is finer than a frame, so the phase belongs to the
    // start of the last block, not its end.
    EXPECT_NEAR(shown.barPhase, 0.4, 1e-9);
    EXPECT_EQ(shown.tracks[0].step, 6);
    // The high half of the note mask begins at note 64, so 66 is bit 2.
    EXPECT_EQ(shown.tracks[0].soundingNotesHigh, 1u << 2);
    EXPECT_EQ(shown.tracks[1].step, -1);
}

TEST(Transport, OffsetsMoveATrackInTime) {
    SequencerRig rig{ScalePattern(60, 2)};
    rig.core->SetTrackOffsets(std::array{100, -100});
    rig.PlayTo(0.5);
    // 100 ms is 4800 frames. The late track starts there, and the early one plays its second step
    // at 6000 - 4800 = 1200.
    EXPECT_THAT(rig.All(NoteOn, 0), testing::Contains(Heard{4800, NoteOn, 60, 100, 0}));
    EXPECT_THAT(rig.All(NoteOn, 1), testing::Contains(Heard{1200, NoteOn, 61, 100, 1}));
}

TEST(Transport, ALateTrackPlaysNothingBeforeThePatternStarts) {
    // +100 ms at 120 BPM is 0.2 quarter notes, 4800 frames. The pattern starts at the bar line at
    // or before the host's position, so a track that lags it has not begun there yet.
    struct Case {
        double start;
        std::vector<int> notes;
        std::vector<int> onsets;
    };
    // From 8.1 the first step is due at 8.2, 2400 frames on. From 9.1 the track itself is at 8.9,
    // inside step 3, so 63 sounds at once and 64 follows at 9.2.
    for (const auto& [start, notes, onsets] :
         {Case{0.0, {60, 61}, {4800, 10800}},
          {8.0, {60, 61}, {4800, 10800}},
          {8.1, {60, 61}, {2400, 8400}},
          // Past its pattern's start, it plays the step that it is in at once.
          {9.1, {63, 64, 65}, {0, 2400, 8400}}}) {
        SequencerRig rig{ScalePattern(60)};
        rig.core->SetTrackOffsets(std::array{100});
        rig.transport.position = start;
        rig.PlayTo(start + 0.5);
        EXPECT_EQ(rig.Notes(), notes) << "from " << start;
        EXPECT_EQ(rig.Onsets(), onsets) << "from " << start;
    }
}

TEST(Transport, ALateTrackCountsOnAcrossAHostLoop) {
    PatternSnapshot pattern = ScalePattern(0);
    // The longest note lane keeps the note numbers rising over both passes instead of starting
    // again.
    pattern.tracks[0].notesLastStep = kMaxSteps;
    SequencerRig rig{pattern};
    rig.core->SetTrackOffsets(std::array{100});
    rig.PlayTo(4.0);
    rig.transport.position = 0.0;
    rig.PlayTo(4.0);
    std::vector<int> steps(2 * 16);
    std::iota(steps.begin(), steps.end(), 0);
    EXPECT_EQ(rig.Notes(), steps);
    // The second pass's first step keeps its 4800 frames of delay after the wrap at 96000.
    EXPECT_EQ(rig.Onsets()[16], 4 * SequencerRig::kQuarterFrames + 4800);
}

TEST(Transport, TempoChangesNeitherSkipNorRepeatAStepOfAnOffsetTrack) {
    SequencerRig rig{ScalePattern(60)};
    rig.core->SetTrackOffsets(std::array{-100});
    for (int block = 0; rig.transport.position < 2.0; ++block) {
        // 100 ms is 0.2 quarters at 120 BPM but only 0.167 at 100. Each slowdown therefore sets
        // the early track back by about 0.033 quarters, more than a 256-frame block advances it,
        // and steps already played come round again. They must not sound twice.
        rig.transport.tempoBpm = block % 2 == 0 ? 120.0 : 100.0;
        rig.Block(256);
    }
    EXPECT_THAT(rig.Notes(), ElementsAre(60, 61, 62, 63, 64, 65, 66, 67, 68));
}

TEST(Transport, StepsCountOnAcrossHostLoops) {
    // Hosts wrap a little early or late.
    for (const double error : {0.0, 0.0002, -0.0002}) {
        for (const double loopLength : {4.0, 1.5}) {
            PatternSnapshot pattern = ScalePattern(0);
            pattern.tracks[0].notesLastStep = kMaxSteps;
            SequencerRig rig{pattern};
            for (int pass = 0; pass < 3; ++pass) {
                rig.PlayTo(loopLength + error);
                // A late wrap overshoots the end and returns to 0; an early one stops short and
                // lands the same distance after 0. Both are to count as a plain loop: 0.0002
                // quarters is about 5 frames.
                rig.transport.position = std::max(-error, 0.0);
            }
            const std::vector<int> notes = rig.Notes();
            // A late wrap may already have played the step at the loop's end, so there can be more
            // notes than three passes hold.
            ASSERT_GE(notes.size(), 3 * 4 * loopLength);
            for (int step = 0; step < std::ssize(notes); ++step) {
                ASSERT_EQ(notes[step], step) << "loop " << loopLength << ", error " << error;
            }
        }
    }
}

TEST(Transport, EachPassOfALoopPlaysTheStepAtItsStartOnce) {
    struct Case {
        int resolution;
        double loopLength;
        int stepsPerPass;
        bool wholeSteps;
    };
    // Loops of whole sixteenths that the steps do not divide (a half note over three quarters, a
    // dotted eighth over one, an eighth triplet over one and a half), and one of two eighth
    // triplets, which is no whole number of sixteenths.
    for (const auto& [resolution, loopLength, stepsPerPass, wholeSteps] :
         {Case{2, 3.0, 2, false},
          {108, 1.0, 2, false},
          {208, 1.5, 5, false},
          {208, 2.0 / 3, 2, true}}) {
        for (const double error : {0.0, 0.0001, -0.0001, 0.0004, -0.0004}) {
            PatternSnapshot pattern = ScalePattern(0);
            pattern.tracks[0].resolution = resolution;
            SequencerRig rig{pattern};
            // A host that wraps late has already played the next pass's first step.
            const int early = wholeSteps && error > 0 ? 1 : 0;
            for (int pass = 1; pass <= 3; ++pass) {
                rig.PlayTo(loopLength + error);
                rig.transport.position = std::max(-error, 0.0);
                ASSERT_EQ(std::ssize(rig.Notes()), pass * stepsPerPass + early)
                    << "resolution " << resolution << ", error " << error << ", pass " << pass;
            }
        }
    }
}

TEST(Transport, ANoteKeepsItsLengthAcrossALoop) {
    SequencerRig rig{ScalePattern(60)};
    rig.PlayTo(4.05);
    rig.transport.position = 0.05;
    rig.PlayTo(0.2);
    // The step at 4.0 began at frame 96000 and lasts 3000 frames. The jump at 97200 must neither
    // cut it short nor stretch it.
    EXPECT_EQ(rig.heard.back(), (Heard{99000, NoteOff, 60}));
    // Moving the host back by four quarters moves the pattern's start back as well, from 0 to -4,
    // so the step count carries on.
    EXPECT_EQ(rig.core->Positions().patternStart, -4.0);
}

TEST(Transport, ABarRestartHoldsAtEveryBlockSize) {
    for (const int blockFrames : {7, 32, 512}) {
        PatternSnapshot pattern = ScalePattern(60);
        // Seven notes do not divide the bar, so a restart is audible: step 32, at 8.0, would
        // otherwise play 64 rather than 60.
        pattern.tracks[0].notesLastStep = 7;
        SequencerRig rig{pattern};
        rig.sampleRate = 44100.0;
        while (rig.transport.position < 8.6) {
            rig.Block(blockFrames);
            if (rig.transport.position > 5.0 && rig.transport.position < 6.0) {
                // The request is repeated in block after block, yet it must lead to a single
                // restart at the bar line.
                rig.core->RequestBarRestart(true);
            }
        }
        const std::vector<int> notes = rig.Notes();
        EXPECT_THAT(std::vector(notes.begin() + 31, notes.end()), ElementsAre(63, 60, 61, 62));
        EXPECT_FALSE(rig.core->BarRestartPending());
    }
}

TEST(Transport, ARestartRequestedWhileOneCompletesKeepsBoth) {
    SequencerRig rig{ScalePattern(60)};
    rig.core->RequestBarRestart(true);
    rig.PlayTo(4.01);
    // The first restart has just happened at 4.0, so this request has to wait for the bar at 8.0.
    rig.core->RequestBarRestart(true);
    rig.PlayTo(7.0);
    EXPECT_EQ(rig.core->Positions().patternStart, 4.0);
    rig.PlayTo(9.0);
    EXPECT_EQ(rig.core->Positions().patternStart, 8.0);

    BarRestartRequest request;
    request.Set(true);
    const auto first = request.Pending();
    request.Set(true);
    // Finish clears only the request it is given, so one that arrived in the meantime stays
    // pending.
    request.Finish(first);
    EXPECT_NE(request.Pending(), BarRestartRequest::kNone);
}

TEST(Transport, NoNoteIsLeftHanging) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    PatternSnapshot tied = TiedPattern(60, 2);
    for (TrackSnapshot& track : tied.tracks) {
        // Only the first step starts a note and the tie holds it on, so a note still held after
        // the interruption is one that was left behind.
        track.gateSteps = {1};
    }
    const auto edited = [&](auto edit) {
        PatternSnapshot pattern = tied;
        std::ranges::for_each(pattern.tracks, edit);
        return EncodePatternRecord(pattern);
    };
    const PatternRecord noGates = edited([](TrackSnapshot& track) { track.gateSteps = {}; });
    const PatternRecord muted = edited([](TrackSnapshot& track) { track.mute = true; });
    const PatternRecord moved = edited([](TrackSnapshot& track) { track.midiChannel = 9; });
    const PatternRecord oneEmptyTrack = EncodePatternRecord({});

    using Rig = SequencerRig;
    const std::vector<std::pair<const char*, std::function<void(Rig&)>>> cases{
        {"stop", [](Rig& rig) { rig.transport.state = State::Stopped; }},
        {"infinite tempo", [](Rig& rig) { rig.transport.tempoBpm = kInfinity; }},
        {"no position", [](Rig& rig) { rig.transport.position = std::nan(""); }},
        {"jump", [](Rig& rig) { rig.transport.position = 9.0; }},
        {"off", [](Rig& rig) { rig.core->SetUseSequencer(false); }},
        {"off and on",
         [](Rig& rig) {
             rig.core->SetUseSequencer(false);
             rig.core->SetUseSequencer(true);
         }},
        {"resync", [](Rig& rig) { rig.core->RequestResync(); }},
        {"track count", [](Rig& rig) { rig.core->SetTrackCount(3); }},
        {"offsets",
         [](Rig& rig) {
             rig.core->SetTrackOffsets(std::array{1, 1});
         }},
        {"no gates", [&](Rig& rig) { rig.core->SetLivePatternRecord(noGates); }},
        {"muted", [&](Rig& rig) { rig.core->SetLivePatternRecord(muted); }},
        {"other channel", [&](Rig& rig) { rig.core->SetLivePatternRecord(moved); }},
        {"launch", [&](Rig& rig) { rig.core->QueueSceneRecord(oneEmptyTrack, 1.25); }},
        {"late launch", [&](Rig& rig) { rig.core->QueueSceneRecord(noGates, 0.5); }},
    };
    for (const auto& [name, interrupt] : cases) {
        Rig rig{tied};
        rig.PlayTo(1.1);
        ASSERT_EQ(rig.Held().size(), 2u);
        interrupt(rig);
        // The block runs from 1.1 to 1.35 when the position is left alone, which takes in the
        // launch at 1.25. The launch at 0.5 is already overdue.
        rig.Block(Rig::kStepFrames);
        EXPECT_THAT(rig.Held(), IsEmpty()) << name;
    }
}

TEST(Transport, AParameterFlushAndAStepEditDisturbNothing) {
    SequencerRig rig{TiedPattern(60)};
    rig.PlayTo(0.1);
    rig.QueueScene(TiedPattern(80), 0.5);
    rig.SetLive(TiedPattern(70));
    // An empty block with an unknown transport state must not be taken for a stop, or the tied
    // note would end here.
    const HostTransport running = std::exchange(rig.transport, {State::Unknown});
    rig.Block(0);
    EXPECT_TRUE(rig.core->Positions().playing);
    rig.transport = running;
    rig.PlayTo(0.6);
    // Steps 0, 1 and 2 come from three different patterns, so the count runs on through both the
    // edit and the launch: 60, 70 + 1, 80 + 2.
    EXPECT_THAT(rig.Notes(), ElementsAre(60, 71, 82));
    EXPECT_EQ(rig.All(NoteOff).front().frame, 6000);
}

TEST(Transport, AnOverfullBlockStillEndsItsNotes) {
    PatternSnapshot pattern = ScalePattern(20, kMaxTracks);
    for (TrackSnapshot& track : pattern.tracks) {
        // Sixteen intervals on six tracks ask for up to 96 notes a step, enough for one block of
        // 100000 frames to fill the list.
        track.outputChord = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        track.outputChordCount = kMaxChordIntervals;
    }
    // At 1e300 BPM a single block spans far more steps than could be walked through one by one, so
    // the work in a block has to be bounded.
    for (const double tempo : {120.0, 1e300}) {
        SequencerRig rig{pattern};
        rig.transport.tempoBpm = tempo;
        rig.Block(100000);
        rig.transport.state = State::Stopped;
        rig.Block(1);
        EXPECT_GE(rig.heard.size(), GeneratedNoteList::kCapacity);
        EXPECT_THAT(rig.Held(), IsEmpty());
    }
}

}  // namespace
}  // namespace kuv::test
