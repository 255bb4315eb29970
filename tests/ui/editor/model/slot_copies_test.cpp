/*
 * Covers copying, pasting and clearing a slot together with its sequencer track, first inside one
 * document and then through the clipboard file. The track's patterns, its settings and its entry
 * in each scene travel together, while the destination keeps its own identity. After a paste or a
 * clear, the live selection and the one that InitialSelection reads from the song have to agree,
 * since a reopened editor starts from the latter.
 */
#include "ui/editor/model/slot_copies.h"

#include <gmock/gmock.h>

#include "support/private_storage.h"
#include "ui/editor/model/slot_clipboard_file.h"

namespace kuv::vst3 {
namespace {

/// Track 2 has a step in its fourth pattern, which the current scene, the second, chooses.
SequencerDocument Song() {
    SequencerDocument song = MakeDefaultSequencerDocument();
    song.tracks[2].patterns[3][Lane::Gate].stepValues[5] = 1;
    song.tracks[2].outputChord = {4, 7};
    song.tracks[2].controlBTarget = ControlTarget::Pan;
    song.currentSceneIndex = 1;
    // The first scene has no pattern for track 2 but has one for track 4, so a paste onto track 4
    // has to remove an entry there and not just overwrite one.
    song.chordPresets[0].patterns[2].reset();
    song.chordPresets[0].patterns[4] = 7;
    // Scene entries count patterns from 1 and `patterns` from 0, so 4 means the pattern at index
    // 3, which has the step.
    song.chordPresets[1].patterns[2] = 4;
    return song;
}

TEST(SlotCopies, TheDestinationKeepsHowItIsAddressed) {
    SlotPreset source;
    source.sample_data = Bytes{1, 2};
    source.coarse = 5;
    SlotPreset slot = MakeInitialSlot(3);
    slot.mute = slot.solo = true;
    const SlotPreset empty = slot;

    ReplaceSlot(slot, source);
    // The sample bytes are shared between the two slots, not duplicated.
    EXPECT_TRUE(slot.sample_data.SharesWith(source.sample_data));
    EXPECT_EQ(slot.coarse, 5);
    // A default source takes the content away again but leaves what belongs to the place,
    // including mute and solo, so the slot equals its state before the first replacement.
    ReplaceSlot(slot, {});
    EXPECT_TRUE(slot == empty);
}

TEST(SlotCopies, APastedTrackPlaysTheSamePatternAfterReopening) {
    SequencerDocument song = Song();
    PatternSelection selection;
    const std::string id = song.tracks[4].id;
    ASSERT_TRUE(PasteTrackIntoDocument(song, selection, CopyOfTrack(song, 2).value(), 4));

    EXPECT_TRUE(song.tracks[4].patterns == song.tracks[2].patterns);
    EXPECT_THAT(song.tracks[4].outputChord, testing::ElementsAre(4, 7));
    EXPECT_EQ(song.tracks[4].controlBTarget, ControlTarget::Pan);
    // The track keeps its own id although all the copied settings came from track 2.
    EXPECT_EQ(song.tracks[4].id, id);
    EXPECT_EQ(song.chordPresets[0].patterns[4], std::nullopt);
    EXPECT_EQ(song.chordPresets[1].patterns[4], 4);
    EXPECT_EQ(selection.patternIndex[4], 3);
    EXPECT_TRUE(InitialSelection(song) == selection);
}

TEST(SlotCopies, AClearedTrackLeavesEveryScene) {
    SequencerDocument song = Song();
    // Index 3 is the pattern about to be cleared. The stored index has to go back to 0 with it,
    // while the 5 of track 1 stays.
    song.currentTrackPatternIndices = std::vector{0, 5, 3, 0, 0, 0};
    PatternSelection selection = InitialSelection(song);
    ASSERT_TRUE(ClearTrack(song, selection, 2));

    EXPECT_TRUE(song.tracks[2].patterns[3] == MakeDefaultPattern());
    EXPECT_THAT(CollectScenePatterns(song, 2), testing::Each(std::nullopt));
    EXPECT_EQ(song.chordPresets[0].patterns[4], 7);
    EXPECT_THAT(InitialSelection(song).patternIndex, testing::ElementsAre(0, 5, 0, 0, 0, 0));
}

TEST(SlotCopies, AMissingTrackIsLeftAlone) {
    SequencerDocument song = MakeDefaultSequencerDocument(2);
    PatternSelection selection;
    // With two tracks the valid indices are 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(CopyOfTrack(song, 2));
    EXPECT_FALSE(PasteTrackIntoDocument(song, selection, {}, 2));
    EXPECT_FALSE(ClearTrack(song, selection, -1));
}

TEST(SlotClipboardFile, CarriesASlotAndItsTrackUnderANewId) {
    const test::PrivateStorage storage;
    SlotClipboard copied{{}, CopyOfTrack(Song(), 2)};
    copied.slot.sample_id = "source";
    copied.slot.sample_data = Bytes{1, 2, 3};
    SlotClipboard pasted;
    EXPECT_FALSE(SlotClipboardExists());
    // Without a file the result is Invalid, the same answer as for content that cannot be used.
    EXPECT_EQ(ReadSlotClipboard(pasted), ReadResult::Invalid);

    ASSERT_TRUE(WriteSlotClipboard(copied));
    EXPECT_TRUE(SlotClipboardExists());
    ASSERT_EQ(ReadSlotClipboard(pasted), ReadResult::Ok);
    EXPECT_TRUE(pasted.slot.sample_data == copied.slot.sample_data);
    // Reading gives the slot a fresh sample id, so the pasted sample is not taken for the one it
    // was copied from, though the bytes are equal.
    EXPECT_NE(pasted.slot.sample_id, "source");
    EXPECT_EQ(pasted.stepsTrack.value().scenePatterns.at(1), 4);

    // Well-formed JSON with another version number gets an answer of its own, apart from Invalid.
    storage.Write("SlotClipboard/slot.json", R"({"format_version":2,"slot":{}})");
    EXPECT_EQ(ReadSlotClipboard(pasted), ReadResult::UnsupportedVersion);
}

TEST(SlotClipboardFile, NeedsAStorageFolder) {
    const test::NoStorage noStorage;
    EXPECT_FALSE(WriteSlotClipboard({}));
    EXPECT_FALSE(SlotClipboardExists());
}

}  // namespace
}  // namespace kuv::vst3
