/*
 * Checks the edits that act on a whole pattern: transposing, rotating, doubling and halving. They
 * work in place on the lanes of a PatternDoc, where each lane has its own last step and the notes
 * lane keeps a chord list beside each step value. The tests watch that values and lists stay in
 * step, and that lengths and values out of range are clamped before they are used.
 */
#include "ui/editor/actions/pattern_edits.h"

#include <gmock/gmock.h>

namespace kuv::vst3 {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A default pattern whose lanes all play `steps` steps.
PatternDoc PatternOf(int steps) {
    PatternDoc pattern = MakeDefaultPattern();
    for (auto& lane : pattern.lanes) {
        lane.lastStep = steps;
    }
    return pattern;
}

// Copies the first `count` values so that a matcher can compare them; the lane must hold at least
// that many.
std::vector<int> First(const LaneDoc& lane, std::size_t count) {
    return {lane.stepValues.begin(), lane.stepValues.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(PatternEdits, TransposingTreatsTheStepsThatTheGateLanePlays) {
    // The gate lane plays 16 steps in both runs, while the notes lane is once shorter and once
    // longer. Steps 0 to 15 move either way and step 16 stays, in the values as in the lists.
    for (const int notesLast : {8, 32}) {
        PatternDoc pattern = PatternOf(16);
        pattern[Lane::Notes].lastStep = notesLast;
        TransposePattern(pattern, +1, false);
        const auto& notes = pattern[Lane::Notes];
        EXPECT_THAT(First(notes, 17),
                    ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0))
            << "notes lane of " << notesLast;
        EXPECT_EQ(notes.stepLists[15], std::vector<int>{1});
        EXPECT_EQ(notes.stepLists[16], std::vector<int>{0});
    }
}

TEST(PatternEdits, ANoteLeavingItsRangeWrapsIntoTheOctaveLaneAsFarAsItGoes) {
    struct Case {
        int note, octave, delta, noteAfter, octaveAfter;
    };
    // 12 + 1 = 13 is past the range, so 12 is taken off and the octave rises by one. With the
    // octave at its limit of 3 the note still wraps to 1, but the octave cannot follow. Downwards,
    // -13 becomes -1 with the octave one lower.
    for (const auto c : {Case{12, 0, +1, 1, 1}, Case{12, 3, +1, 1, 3}, Case{-12, 0, -1, -1, -1},
                         Case{5, 0, +1, 6, 0}}) {
        PatternDoc pattern = PatternOf(1);
        pattern[Lane::Notes].stepValues[0] = c.note;
        pattern[Lane::Octave].stepValues[0] = c.octave;
        TransposePattern(pattern, c.delta, false);
        EXPECT_EQ(pattern[Lane::Notes].stepValues[0], c.noteAfter) << c.note << " by " << c.delta;
        EXPECT_EQ(pattern[Lane::Octave].stepValues[0], c.octaveAfter)
            << c.note << " by " << c.delta;
    }
}

TEST(PatternEdits, ChordsMoveTogetherClampedAndMergedOnAPolyTrack) {
    PatternDoc pattern = PatternOf(2);
    auto& notes = pattern[Lane::Notes];
    notes.stepValues[0] = 7;
    notes.stepLists[0] = {7, 12};
    notes.stepValues[1] = 11;
    notes.stepLists[1] = {11, 12};
    // On a poly track nothing wraps into the octave lane. 12 stays at 12 while 7 moves to 8; in
    // the second chord 11 and 12 both end at 12 and become a single note. The step value follows
    // the list.
    TransposePattern(pattern, +1, true);
    EXPECT_EQ(notes.stepLists[0], (std::vector<int>{8, 12}));
    EXPECT_EQ(notes.stepValues[0], 8);
    EXPECT_EQ(notes.stepLists[1], std::vector<int>{12});
    EXPECT_EQ(notes.stepValues[1], 12);
}

TEST(PatternEdits, ValuesAndLastStepsFromAFileAreClampedFirst) {
    PatternDoc pattern = PatternOf(100000);
    // Only three steps are stored although the last step is far beyond them. 2000000000 is cut to
    // 12 and wraps to 1, -2000000000 is cut to -12 and becomes -11, and the lane does not grow.
    pattern[Lane::Notes].stepValues = {2000000000, -2000000000, 3};
    pattern[Lane::Notes].perStepLists = false;
    pattern[Lane::Octave].stepValues = {-70000, 9};
    TransposePattern(pattern, +1, false);
    EXPECT_THAT(pattern[Lane::Notes].stepValues, ElementsAre(1, -11, 4));
    // Only a carry changes an octave; the first step's carries into -3 + 1.
    EXPECT_THAT(pattern[Lane::Octave].stepValues, ElementsAre(-2, 9));

    DoublePattern(pattern);
    EXPECT_EQ(pattern[Lane::Gate].lastStep, 64);
    // The last step is 64 here, yet the turn goes round the three stored values only.
    RotatePattern(pattern, true);
    EXPECT_THAT(pattern[Lane::Notes].stepValues, ElementsAre(-11, 4, 1));
    pattern[Lane::Velocity].lastStep = -5;
    HalvePattern(pattern);
    EXPECT_EQ(pattern[Lane::Gate].lastStep, 32);
    EXPECT_EQ(pattern[Lane::Velocity].lastStep, -5) << "no steps stays no steps";
}

TEST(PatternEdits, RotatingTurnsTheStepsWithinTheLastStepAndTakesChordsAlong) {
    // With four steps playing, the 5 on the fifth step must not move in either direction.
    for (const auto& [left, expected] :
         {std::pair{true, std::vector{2, 3, 4, 1, 5}}, {false, std::vector{4, 1, 2, 3, 5}}}) {
        PatternDoc pattern = PatternOf(4);
        auto& notes = pattern[Lane::Notes];
        for (int step = 0; step < 5; ++step) {
            pattern[Lane::Velocity].stepValues[step] = step + 1;
            notes.stepValues[step] = step + 1;
            notes.stepLists[step] = {step + 1};
        }
        notes.stepLists[0] = {1, 8};
        RotatePattern(pattern, left);
        EXPECT_THAT(First(pattern[Lane::Velocity], 5), ElementsAreArray(expected));
        EXPECT_THAT(First(notes, 5), ElementsAreArray(expected));
        // The chord starts on step 0: a left turn carries it round to step 3, a right turn to step
        // 1.
        const auto chordStep = static_cast<std::size_t>(left ? 3 : 1);
        EXPECT_EQ(notes.stepLists[chordStep], (std::vector<int>{1, 8}));
    }
}

TEST(PatternEdits, DoublingCopiesAsFarAs64StepsAndHalvingKeepsOne) {
    PatternDoc pattern = PatternOf(40);
    for (int step = 0; step < 64; ++step) {
        pattern[Lane::Velocity].stepValues[step] = step;
    }
    pattern[Lane::Gate].lastStep = 64;
    DoublePattern(pattern);
    const auto& velocity = pattern[Lane::Velocity];
    // 40 steps doubled would be 80, so only 24 copies fit: step 40 takes the value of step 0 and
    // step 63 that of step 23. The first 40 steps stay as they were.
    EXPECT_EQ(velocity.lastStep, 64);
    EXPECT_EQ(velocity.stepValues[40], 0);
    EXPECT_EQ(velocity.stepValues[63], 23);
    EXPECT_EQ(velocity.stepValues[39], 39);
    EXPECT_EQ(pattern[Lane::Gate].lastStep, 64);

    // Halving rounds down, 33 to 16 and 3 to 1, and never goes below one step.
    for (const auto& [last, halved] : {std::pair{1, 1}, {2, 1}, {3, 1}, {33, 16}}) {
        PatternDoc shortPattern = PatternOf(last);
        HalvePattern(shortPattern);
        EXPECT_EQ(shortPattern[Lane::Tie].lastStep, halved) << last;
    }
}

}  // namespace
}  // namespace kuv::vst3
