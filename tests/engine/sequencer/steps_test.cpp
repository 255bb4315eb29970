/*
 * Checks which step each lane reads and which messages those steps become, down to the exact
 * frame. A test edits a PatternSnapshot, runs it through a SequencerRig and compares the messages
 * the rig recorded with values worked out by hand. The frame numbers rest on a quarter note of
 * 24000 frames, so a sixteenth step lasts 6000. ScalePattern(60) plays note 60 + n at step n,
 * which lets a note number tell which step it came from.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/sequencer/sequencer_rig.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EngineEvent::Kind;
using Ints = std::vector<int>;

constexpr int kStep = SequencerRig::kStepFrames;

// A negative firstStep makes the order cross step zero, where a plain remainder would give
// negative indexes: -2 % 4 is -2, but the lane must read index 2.
Ints Order(Direction direction, int length, int firstStep, int count, int track = 0) {
    Ints order;
    for (int step = firstStep; step < firstStep + count; ++step) {
        order.push_back(StepIndexForDirection(step, length, direction, track));
    }
    return order;
}

SequencerRig Played(const PatternSnapshot& pattern, double quarters) {
    SequencerRig rig{pattern};
    // Stopping 0.01 quarters, or 240 frames, early keeps out the step that begins exactly at the
    // end.
    rig.PlayTo(quarters - 0.01);
    return rig;
}

TEST(Steps, DirectionsWalkTheLane) {
    EXPECT_EQ(Order(Direction::Forward, 4, -2, 8), (Ints{2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(Order(Direction::Backward, 4, -2, 8), (Ints{1, 0, 3, 2, 1, 0, 3, 2}));
    // PingPong reads its end steps once, so four steps repeat after six and step -2 acts as step
    // 4, index 2. PingPong2 reads the ends twice and repeats after eight, so step -2 acts as step
    // 6, index 1.
    EXPECT_EQ(Order(Direction::PingPong, 4, -2, 10), (Ints{2, 1, 0, 1, 2, 3, 2, 1, 0, 1}));
    EXPECT_EQ(Order(Direction::PingPong2, 4, -2, 10), (Ints{1, 0, 0, 1, 2, 3, 3, 2, 1, 0}));
    EXPECT_EQ(Order(Direction::PingPong, 0, 0, 3), (Ints{0, 0, 0}));
    // Saved songs depend on the exact random orders.
    EXPECT_EQ(Order(Direction::Random, 7, -2, 10, 1), (Ints{4, 0, 1, 6, 6, 2, 3, 4, 4, 3}));
    // SmartRandom deals a fresh shuffle for each pass: every run of five here holds all five
    // indexes once.
    EXPECT_EQ(Order(Direction::SmartRandom, 5, -5, 15, 2),
              (Ints{2, 0, 1, 3, 4, 0, 2, 3, 4, 1, 2, 1, 0, 3, 4}));
    // A length above 64 is treated as 64.
    EXPECT_EQ(Order(Direction::SmartRandom, 1000, 0, 64), Order(Direction::SmartRandom, 64, 0, 64));
}

TEST(Steps, ANewSequencerPlaysItsBuiltInFigure) {
    SequencerRig rig;
    rig.PlayTo(3.9);
    EXPECT_THAT(rig.Notes(), ElementsAre(48, 60, 63, 70, 48, 63));
    EXPECT_THAT(rig.Onsets(), ElementsAre(0, 12000, 24000, 48000, 60000, 84000));
    EXPECT_EQ(rig.heard[0].data2, 110);
    EXPECT_EQ(rig.heard[1], (Heard{7200, NoteOff, 48}));
}

TEST(Steps, NotesComeFromThePoolOrAreFixed) {
    // With fixed at 0 the index picks from the three pool notes: index 4 wraps to 60, and the fill
    // mode decides whether that wrap also moves it an octave. With fixed at 1 the index is added
    // to the pattern's 60 instead: 60 + 7 - 12 + 24 is 79.
    struct Case {
        FillMode fill;
        int fixed, index, stepOctave, trackOctave;
        Ints notes;
    };
    using enum FillMode;
    // Leaving the MIDI range by the step's own octave drops the note, while the track's octave
    // clamps it: 120 + 12 gives nothing in one case and 127 in the other. A fixed note of 140 is
    // dropped even though three octaves down would bring it back to 104. Index 1 << 30 wraps
    // 357913941 times; twelve semitones for each would overflow 32 bits to -4 and sound a false
    // 56.
    for (const Case& c : std::initializer_list<Case>{{Circular, 0, 4, 0, 0, {60}},
                                                     {CircularOctUp, 0, 4, 0, 0, {72}},
                                                     {CircularOctDown, 0, 4, 0, 0, {48}},
                                                     {Empty, 0, 4, 0, 0, {}},
                                                     {Empty, 0, -1, 0, 0, {}},
                                                     {CircularOctDown, 0, -4, 0, 0, {120}},
                                                     {Empty, 1, 7, -1, 2, {79}},
                                                     {Empty, 1, 80, -3, 0, {}},
                                                     {Empty, 0, 2, 1, 0, {}},
                                                     {Empty, 0, 2, 0, 1, {127}},
                                                     {Empty, 1, INT_MAX, 0, 0, {}},
                                                     {CircularOctUp, 0, 3 << 29, 0, 0, {}},
                                                     {CircularOctUp, 0, 1 << 30, 0, 0, {}}}) {
        PatternSnapshot pattern = ScalePattern(60);
        pattern.notesPool = {48, 60, 120};
        pattern.notesPoolCount = 3;
        TrackSnapshot& track = pattern.tracks[0];
        track.fillEmpty = c.fill;
        track.fixSteps[0] = c.fixed;
        track.stepNotes[0][0] = c.index;
        track.octaveSteps[0] = c.stepOctave;
        track.octave = c.trackOctave;
        EXPECT_EQ(Played(pattern, 0.25).Notes(), c.notes) << "index " << c.index;
    }
}

TEST(Steps, TheOutputChordAddsEachNoteOnce) {
    PatternSnapshot pattern = ScalePattern(60);
    TrackSnapshot& track = pattern.tracks[0];
    track.stepNoteCounts[0] = 2;
    track.stepNotes[0] = {0, 12};
    track.transpose = 1;
    track.outputChord = {0, 12, INT_MAX};
    track.outputChordCount = 3;
    // Note 0 gives 61, 73 and a clamped 127. Note 12 gives 73 and 127 again, which are skipped, so
    // it adds only 85.
    EXPECT_THAT(Played(pattern, 0.25).Notes(), ElementsAre(61, 73, 127, 85));
}

TEST(Steps, EachLaneLoopsAtItsOwnLength) {
    PatternSnapshot pattern = ScalePattern(60);
    TrackSnapshot& track = pattern.tracks[0];
    track.gateLastStep = 3;
    track.gateSteps = {1, 0, 1};
    track.notesLastStep = 4;
    track.velocityLastStep = 5;
    track.velocitySteps = {10, 20, 30, 0, 50};
    track.lengthLastStep = 2;
    track.lengthSteps = {0, 80};
    // Step 3 has its gate on, because the gate lane is back at its first step, but its velocity of
    // 0 silences it. Step 5 reads note 1, velocity 10 and length 80, hence 4800 frames. A length
    // of 0 still sounds for 60 frames.
    EXPECT_THAT(Played(pattern, 1.5).heard,
                ElementsAre(Heard{0, NoteOn, 60, 10}, Heard{60, NoteOff, 60},
                            Heard{12000, NoteOn, 62, 30}, Heard{12060, NoteOff, 62},
                            Heard{30000, NoteOn, 61, 10}, Heard{34800, NoteOff, 61}));
}

TEST(Steps, ConditionalTrigsCountTheHostsBars) {
    // Notes start from 0 and a step fills a bar, so the note numbers heard are the bar numbers.
    const std::vector<Ints> barsByValue{{0, 1, 2, 3, 4}, {0, 2, 4}, {1, 3}, {0, 4}, {1}, {2}, {3}};
    for (int value = 0; value < std::ssize(barsByValue); ++value) {
        PatternSnapshot pattern = ScalePattern(0);
        pattern.tracks[0].resolution = 102;  // Three quarters: a step to the bar.
        pattern.tracks[0].probabilitySteps.fill(value);
        SequencerRig rig{pattern};
        rig.transport.barLength = 3.0;
        rig.PlayTo(14.0);
        EXPECT_EQ(rig.Notes(), barsByValue[value]) << "value " << value;
    }
}

TEST(Steps, ControlLanesAreSentWithoutANoteButNotWhenMuted) {
    PatternSnapshot pattern = ScalePattern(60, 2);
    for (TrackSnapshot& track : pattern.tracks) {
        track.gateSteps = {};
        track.controlATarget = 5;
        track.controlBTarget = 11;
        // A lane value of 0 sends nothing; otherwise the value sent is one less. From 128 up it
        // moves to the controller 64 higher: 201 becomes 200, sent as 72 on controller 64 + 5.
        track.ccASteps = {1, 101, 0, 201};
        track.ccBSteps = {0, 0, 129};
    }
    pattern.tracks[1].mute = true;
    const SequencerRig rig = Played(pattern, 1.0);
    EXPECT_THAT(rig.heard, ElementsAre(Heard{0, Controller, 5, 0}, Heard{kStep, Controller, 5, 100},
                                       Heard{2 * kStep, Controller, 64 + 11, 0},
                                       Heard{3 * kStep, Controller, 64 + 5, 72}));
    // Targets 5 and 11 show as bits 4 and 10.
    EXPECT_EQ(rig.laneMasks, (LaneMasks{1 << 4 | 1 << 10}));
}

TEST(Steps, TiesHoldAndGlidesOverlapInsideThePortamentoSwitch) {
    PatternSnapshot pattern = ScalePattern(60);
    TrackSnapshot& track = pattern.tracks[0];
    track.gateSteps = {1, 0, 1, 1, 1, 1};
    track.tieSteps = {1, 0, 2, 2, 2, 0};
    track.portamentoCc = 65;
    for (int step = 0; step < 6; ++step) {
        track.stepNotes[step][0] = step < 4 ? 0 : 2;
    }
    // Tie 1 holds step 0 through the ungated step 1, and the NoteOff comes before the same note
    // starts again. Tie 2 glides: step 3 repeats the note, so nothing is retriggered, while step 4
    // starts 62 and ends 60 only 64 frames later. The switch goes on 600 frames before step 3, the
    // first step glided into, and off 600 frames before step 6.
    EXPECT_THAT(Played(pattern, 2.0).heard,
                ElementsAre(Heard{0, NoteOn, 60, 100}, Heard{12000, NoteOff, 60},
                            Heard{12000, NoteOn, 60, 100}, Heard{17400, Controller, 65, 127},
                            Heard{24000, NoteOn, 62, 100}, Heard{24064, NoteOff, 60},
                            Heard{33000, NoteOff, 62}, Heard{35400, Controller, 65, 0}));
}

TEST(Steps, ResolutionAndSwingPlaceTheSteps) {
    // Swing of 60 percent moves the odd sixteenths from 6000 to 7200 in each 12000 frames.
    // Thirty-seconds between them stay put, and the dotted step at 18000 is not moved although it
    // falls on an odd sixteenth.
    for (const auto& [resolution, onsets] :
         std::initializer_list<std::pair<int, Ints>>{{16, {0, 7200, 12000, 19200}},
                                                     {32, {0, 3000, 7200, 9000}},
                                                     {8, {0, 12000, 24000, 36000}},
                                                     {116, {0, 9000, 18000, 27000}},
                                                     {216, {0, 4000, 8000, 12000}}}) {
        PatternSnapshot pattern = ScalePattern(60);
        pattern.swingPercent = 60;
        pattern.tracks[0].resolution = resolution;
        SequencerRig rig{pattern};
        rig.PlayTo(3.9 * StepLength(resolution));
        EXPECT_EQ(rig.Onsets(), onsets) << "resolution " << resolution;
    }
}

TEST(Steps, InjectedMessagesPlayAtTheStartOfTheBlockEvenInACountIn) {
    SequencerRig rig{PatternSnapshot{}};
    rig.transport.position = -2.0;
    // The program change is dropped, a NoteOn with velocity 0 arrives as a NoteOff, and the data
    // byte 255 arrives as 127.
    for (const InjectedMidi message : std::initializer_list<InjectedMidi>{
             {0x93, 60, 90}, {0xC0, 1, 1}, {0x93, 60, 0}, {0xB1, 7, 255}}) {
        rig.core->InjectMidi(message);
    }
    rig.Block(512);
    EXPECT_THAT(rig.heard, ElementsAre(Heard{0, NoteOn, 60, 90, 3}, Heard{0, NoteOff, 60, 0, 3},
                                       Heard{0, Controller, 7, 127, 1}));
    EXPECT_THAT(rig.Held(), IsEmpty());
}

}  // namespace
}  // namespace kuv::test
