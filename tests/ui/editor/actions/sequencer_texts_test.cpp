/*
 * Checks the short texts that the sequencer shows for codes, enum values, step values and scene
 * names. The functions are called directly with fixed input and no editor. Codes outside the known
 * ones must still give a readable text, so each group of labels also has such a case.
 */
#include "ui/editor/actions/sequencer_texts.h"

#include <gtest/gtest.h>

namespace kuv::vst3 {
namespace {

// The hundreds of a code choose the kind of note and the rest its length: 108 is a dotted eighth,
// 204 a quarter triplet. An unknown length (7), an unknown kind (304) and a negative code all fall
// back to 1/16.
TEST(SequencerTexts, StepLengthsReadAsNotesAndUnknownCodesAsSixteenths) {
    for (const auto& [code, label] : {std::pair{16, "1/16"},
                                      {108, "1/8D"},
                                      {204, "1/4T"},
                                      {232, "1/32T"},
                                      {1, "1/1"},
                                      {7, "1/16"},
                                      {304, "1/16"},
                                      {-4, "1/16"}}) {
        EXPECT_EQ(StepLengthLabel(code), label) << code;
    }
}

TEST(SequencerTexts, LaunchGridsDirectionsTargetsAndChances) {
    // Launch codes are not note lengths: 1 stands for a bar and 2 for a sixteenth.
    EXPECT_EQ(LaunchResolutionLabel(1), "1 bar");
    EXPECT_EQ(LaunchResolutionLabel(2), "1/16");
    EXPECT_EQ(DirectionSymbol(Direction::Backward), "\u21FD");
    EXPECT_EQ(DirectionSymbol(static_cast<Direction>(9)), "\u21FE");
    EXPECT_EQ(ControlTargetName(ControlTarget::LoopMode), "LOOP MODE");
    EXPECT_EQ(ControlTargetName(static_cast<ControlTarget>(40)), "OFF");
    // The same number reads differently by lane: 4 is a named chance in the Probability lane and
    // plain 4 in Velocity. A probability without such a name, like 7, is shown as its number.
    EXPECT_EQ(ValueText(Lane::Probability, 4), "2/4");
    EXPECT_EQ(ValueText(Lane::Probability, 7), "7");
    EXPECT_EQ(ValueText(Lane::Velocity, 4), "4");
}

TEST(SequencerTexts, SceneNamesAreShortenedAtACharacterBoundary) {
    SequencerDocument document = MakeDefaultSequencerDocument();
    document.chordPresets[0].name = "Verse";
    document.chordPresets[1].name = "Longchorusnamexx";
    document.chordPresets[2].name = "\u00C4\u00C4\u00C4\u00C4\u00C4\u00C4";  // 12 bytes.
    // A short name stays whole. A long one keeps at most nine bytes before the ellipsis: nine
    // plain letters, but only four two-byte letters, because the ninth byte would split the fifth.
    // A scene not named here gets its number counted from 1.
    EXPECT_EQ(SceneChipLabel(document, 0), "Verse");
    EXPECT_EQ(SceneChipLabel(document, 1), "Longchoru\u2026");
    EXPECT_EQ(SceneChipLabel(document, 2), "\u00C4\u00C4\u00C4\u00C4\u2026");
    EXPECT_EQ(SceneChipLabel(document, 3), "Scene 4");
    EXPECT_EQ(SceneChipLabel(document, 8), "Scene 9");
}

}  // namespace
}  // namespace kuv::vst3
