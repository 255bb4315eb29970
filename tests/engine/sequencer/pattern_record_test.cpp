/*
 * Pins down the layout of an encoded pattern, word by word, and what the reader accepts. The first
 * test fills a pattern with distinct values and looks each one up at a fixed index, so any move of
 * a field shows. The others damage a record on purpose and check that single values are clamped,
 * while a record that is short or wrongly tagged is refused as a whole.
 */
#include "engine/sequencer/pattern_record.h"

#include <cstring>

#include <gtest/gtest.h>

#include "engine/sequencer/sequencer_rig.h"

namespace kuv::test {
namespace {

TEST(PatternRecord, EveryFieldKeepsItsPlaceInSavedProjects) {
    PatternSnapshot pattern;
    pattern.trackCount = 3;
    pattern.swingPercent = 66;
    // The third note lies beyond the count, so its word is expected to be 0.
    pattern.notesPoolCount = 2;
    pattern.notesPool = {40, 41, 42};
    TrackSnapshot& track = pattern.tracks[2];
    track = {
        216, Direction::Random,         11, 12, 13, 14,  15, 16, 17, 18, 19, 9, true, 7, 8, 65, 120,
        10,  FillMode::CircularOctDown, -2, -5, 1,  {-7}};
    const std::array laneValues{1, 2, -4, 1, -3, 99, 77, 5, 201, 33};
    for (const Lane lane : kAllLanes) {
        track.Steps(lane)[5] = laneValues[static_cast<int>(lane)];
    }
    track.stepNoteCounts.fill(1);
    track.stepNoteCounts[5] = 2;
    track.stepNotes[5].fill(-4);
    track.stepNotes[5][1] = 9;

    const PatternRecord record = EncodePatternRecord(pattern);
    const auto word = [&](int index) { return static_cast<int>(record.at(index)); };
    ASSERT_EQ(record.size(), 11112u);
    EXPECT_EQ(std::memcmp(record.data(), "1VUK", 4), 0);
    int index = 1;
    for (const int value : {3, 66, 2, 40, 41, 0}) {
        EXPECT_EQ(word(index++), value);
    }
    int field = 0;
    for (const int value :
         {216, 10, 1, 7, 8, 65, 120, 10, 11, 4, 12, 13, 14, 15, 16, 17, 18, 19, 3, -2, -5, 1}) {
        // A field takes six words in a row, one per track, and the 2 picks the third track.
        EXPECT_EQ(word(132 + 6 * field++ + 2), value);
    }
    const std::array laneWords{360, 744, 1128, 1512, 8808, 9192, 9576, 9960, 10344, 10728};
    // Lanes hold 64 steps per track, so step 5 of the third track is word 133 of its lane.
    const int step = 64 * 2 + 5;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        EXPECT_EQ(word(laneWords[lane] + step), laneValues[lane]) << "lane " << lane;
    }
    EXPECT_EQ(word(264 + 16 * 2), -7);
    EXPECT_EQ(word(1896 + step), 2);
    // A step has room for 17 notes, so this is the second note of word group 133, at index 4542.
    EXPECT_EQ(word(2280 + 17 * step + 1), 9);
    // The whole track has to come back, including the notes past the count of two.
    EXPECT_TRUE(DecodePatternRecord(record)->tracks[2] == track);
}

TEST(PatternRecord, TheReaderClampsWhatItFinds) {
    struct Case {
        int word, stored, read;
    };
    for (const auto [word, stored, read] : std::initializer_list<Case>{
             {1, 0, 1},         {1, 9, 6},    {2, 40, 50},    {2, 90, 75},       {3, 300, 128},
             {3, -1, 0},        {132, -4, 1}, {138, 0, 1},    {138, 17, 16},     {180, 100, 64},
             {186, 7, 0},       {186, -1, 0}, {240, 4, 1},    {258, -3, 0},      {258, 40, 16},
             {360, -8, 1},      {1896, 0, 1}, {1896, 20, 17}, {10344, 202, 201}, {10344, -5, 0},
             {2280, 9999, 9999}}) {
        PatternRecord record = EncodePatternRecord({});
        record[word] = stored;
        // Encoding the decoded pattern again shows the clamped value at the same index: a stored
        // 300 in word 3 reads as 128. The last case shows that note words pass unchanged.
        EXPECT_EQ(static_cast<int>(EncodePatternRecord(*DecodePatternRecord(record))[word]), read)
            << "word " << word;
    }
    // The second argument caps the number of tracks, here from 6 down to 2.
    EXPECT_EQ(DecodePatternRecord(EncodePatternRecord(ScalePattern(60, 6)), 2)->trackCount, 2);
}

TEST(PatternRecord, OnlyAWholeTaggedRecordBecomesTheLiveRecord) {
    const SequencerRig rig;
    const PatternRecord good = EncodePatternRecord(ScalePattern(60));
    PatternRecord record = good;
    // One word short of a record.
    rig.core->SetLivePatternRecord(PatternRecordView{record}.first(11111));
    record.front() ^= 1;
    rig.core->SetLivePatternRecord(record);
    EXPECT_TRUE(rig.core->CopyLivePatternRecord().empty());

    // Flipping the same bit again repairs the tag, so the length is now all that is unusual.
    record.front() ^= 1;
    record.resize(12000);
    rig.core->RestoreState({{300, -300, 5}, record, {1, 2}});
    // The offsets are clamped to 200 either way, and the restore leaves the overlong record out.
    EXPECT_TRUE((rig.core->SaveState() == SequencerState{{200, -200, 5}, {}, {1, 2}}));
    rig.core->SetLivePatternRecord(record);
    // Set directly, the same overlong record is taken, cut to its proper length.
    EXPECT_TRUE(rig.core->SaveState().liveRecord == good);
}

}  // namespace
}  // namespace kuv::test
