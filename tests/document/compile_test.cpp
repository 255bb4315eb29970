/*
 * Compiles sequencer documents into pattern snapshots and checks the numbers that come out. A
 * snapshot is made straight from a document or decoded from a record, which holds either a scene
 * or the live pattern. The tests pin down which pattern a track plays, how solo beats mute, how
 * values are limited and how many notes a step keeps.
 */
#include "document/compile.h"

#include <climits>

#include <gtest/gtest.h>

#include "document/sequencer_writer.h"

namespace kuv::test {
namespace {

using Ints = std::vector<int>;

/// The gate lane of each pattern is as long as the pattern's number.
SequencerDocument NumberedPatterns() {
    SequencerDocument document = MakeDefaultSequencerDocument(3);
    for (TrackDoc& track : document.tracks) {
        for (int index = 0; index < kPatternsPerTrack; ++index) {
            track.patterns[index][Lane::Gate].lastStep = index + 1;
        }
    }
    return document;
}

Ints PatternNumbers(const PatternSnapshot& snapshot) {
    return {snapshot.tracks[0].gateLastStep, snapshot.tracks[1].gateLastStep,
            snapshot.tracks[2].gateLastStep};
}

TEST(Compile, AScenePlaysItsOwnPatternsAndChordAndTheLivePatternTheCurrentOnes) {
    SequencerDocument document = NumberedPatterns();
    document.tracks[2].patterns.resize(4);
    document.notesPool = Ints(200, 36);
    document.chordPresets = {{}, {"", {48, 55}, {3, {}, 8}}};
    document.currentSceneIndex = 1;
    document.currentTrackPatternIndices = Ints{4, 5, 1};

    CompiledScenes scenes;
    ASSERT_TRUE(LoadStepsJson(SequencerDocumentToText(document), scenes));
    // A refused text must leave scenes as it was, since the checks below read it.
    EXPECT_FALSE(LoadStepsJson("{}", scenes));
    EXPECT_EQ(scenes.scene, 1);
    EXPECT_TRUE(scenes.records[2].empty());
    const PatternSnapshot scene = DecodePatternRecord(scenes.records[1]).value();
    // The scene counts patterns from 1: 3 stays 3, the empty entry gives pattern 1, and 8 is held
    // at the last one that track 2 has, 4.
    EXPECT_EQ(PatternNumbers(scene), (Ints{3, 1, 4}));
    EXPECT_EQ(scene.notesPoolCount, 2);
    EXPECT_EQ(scene.notesPool[1], 55);

    const PatternSnapshot live = DecodePatternRecord(CompileLiveRecord(document)).value();
    // These indices count from 0, so 4, 5, 1 give patterns 5, 6, 2.
    EXPECT_EQ(PatternNumbers(live), (Ints{5, 6, 2}));
    EXPECT_EQ(live.notesPoolCount, 128);

    // For the scene's empty entry the second track now takes the given index 6, which is pattern
    // 7.
    EXPECT_EQ(PatternNumbers(CompilePatternSnapshot(document, {{6, 6, 0}, 1, true, false})),
              (Ints{3, 7, 4}));
    EXPECT_EQ(PatternNumbers(CompilePatternSnapshot(document, {{6, 6, 0}, 2, true, true})),
              (Ints{7, 7, 1}));
}

TEST(Compile, ASoloAmongTheCompiledTracksOverridesEveryMute) {
    SequencerDocument document = MakeDefaultSequencerDocument(3);
    document.tracks[1].solo = document.tracks[1].mute = true;
    // A track without patterns compiles to a default TrackSnapshot.
    document.tracks[2].patterns.clear();
    const PatternSnapshot snapshot = CompilePatternSnapshot(document, {});
    EXPECT_TRUE(snapshot.tracks[0].mute);
    EXPECT_FALSE(snapshot.tracks[1].mute);
    EXPECT_EQ(snapshot.tracks[2], TrackSnapshot{});
    // With one track compiled, the solo on track 1 lies outside and mutes nothing.
    EXPECT_FALSE(CompilePatternSnapshot(document, {}, 1).tracks[0].mute);
    EXPECT_EQ(CompilePatternSnapshot({}, {}).trackCount, 0);
}

TEST(Compile, ValuesAreClampedAndShortLanesFilled) {
    SequencerDocument document = MakeDefaultSequencerDocument(1);
    TrackDoc& track = document.tracks[0];
    track.midiOutputChannel = INT_MIN;
    track.transpose = 40;
    track.portamentoCc = 65;
    track.controlATarget = ControlTarget::Pan;
    PatternDoc& pattern = track.patterns[0];
    // Each lane gets two extreme values, so the third step shows what the lane is filled with.
    pattern.lanes.fill({100, {INT_MAX, -150}, false, {}});
    pattern[Lane::Notes].lastStep = 0;

    const TrackSnapshot compiled = CompilePatternSnapshot(document, {}).tracks[0];
    // CcA values are shifted by 101: 100 gives 201, -100 gives 1 and no value gives 101. CcB, for
    // which no target is set here, stays 0.
    const std::pair<Lane, Ints> firstSteps[] = {
        {Lane::Tie, {2, 0, 0}},     {Lane::Notes, {12, -12, 0}},     {Lane::Fix, {1, 1, 0}},
        {Lane::Octave, {3, -3, 0}}, {Lane::Velocity, {127, 0, 100}}, {Lane::Length, {100, 0, 75}},
        {Lane::CcA, {201, 1, 101}}, {Lane::CcB, {0, 0, 0}},
    };
    for (const auto& [lane, expected] : firstSteps) {
        EXPECT_EQ(Ints(&compiled.Steps(lane)[0], &compiled.Steps(lane)[3]), expected);
    }
    EXPECT_EQ(compiled.gateLastStep, 64);
    EXPECT_EQ(compiled.notesLastStep, 1);
    EXPECT_EQ(compiled.stepNoteCounts[2], 1);
    EXPECT_EQ(compiled.midiChannel, 0);
    EXPECT_EQ(compiled.transpose, 12);
    // 65 is not moved to a nearby bound but replaced by 0.
    EXPECT_EQ(compiled.portamentoCc, 0);
}

TEST(Compile, TheOutputChordLimitsTheNotesOfAStep) {
    SequencerDocument document = MakeDefaultSequencerDocument(1);
    Ints notes(20, -20);
    notes[0] = 3;
    document.tracks[0].patterns[0][Lane::Notes] = {16, {3}, true, {notes}};
    // Each count is 17 / (intervals + 1), rounded down and at least 1: two intervals give 17 / 3 =
    // 5.
    for (const auto& [intervals, count] :
         {std::pair{0, 17}, {1, 8}, {2, 5}, {7, 2}, {8, 1}, {40, 1}}) {
        document.tracks[0].outputChord.assign(intervals, 7);
        const TrackSnapshot compiled = CompilePatternSnapshot(document, {}).tracks[0];
        EXPECT_EQ(compiled.stepNoteCounts[0], count);
        for (int i = 0; i < kMaxStepNotes; ++i) {
            // Notes of -20 are held at -12; places past the count repeat the first note, 3.
            EXPECT_EQ(compiled.stepNotes[0][i], i > 0 && i < count ? -12 : 3);
        }
    }
}

}  // namespace
}  // namespace kuv::test
