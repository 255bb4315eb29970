/*
 * Tests what can be done to a whole sampler slot: copying it to a pad, clearing it, painting mutes
 * over several slots, ending all solos, and carrying a slot to another instance by the clipboard.
 * A slot is more than its preset, because the sequencer track of the same index goes with it. Its
 * channel and key are its address and stay in place when the content is copied, pasted or cleared.
 * Tests that write to the document directly call SyncEngineParameters where the engine has to know
 * of it.
 */
#include <gmock/gmock.h>

#include "engine/audio_engine.h"
#include "engine/parameter_ids.h"
#include "support/private_storage.h"
#include "ui/editor/actions/sampler_rig.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using vst3::Tag;

// The second field of the reports that mute painting makes, between the slot and the new value.
constexpr int kMuteTarget = 10;

/// Slot 1 (the second) with a sample and settings of its own.
void FillSecondSlot(SamplerRig& rig) {
    // The sample is loaded into the first slot, copied to the second, and the first is then reset.
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(rig.actions.samples.LoadSampleIntoSlot(rig.WriteWav("hat.wav", 1600),
                                                       WavChannel::Left, false));
    rig.document.selectedSlot = 1;
    auto& slot = rig.document.preset.slots[1];
    slot = rig.document.preset.slots[0];
    // The copy brought the first slot's address along, so the second slot gets its own again. Slot
    // n has channel n + 1 and key 60 + n: here 2 and 61, and 5 and 64 for slot 4.
    slot.channel = 2;
    slot.key = 61;
    slot.coarse = 7;
    rig.document.preset.slots[0] = MakeInitialSlot(0);
    rig.document.SyncEngineParameters();
}

TEST(SlotEditor, CopyingASlotKeepsTheTargetsAddressAndCopiesItsTrack) {
    SamplerRig rig;
    FillSecondSlot(rig);
    auto& document = rig.document;
    // A last step of 5 differs from the default and so marks the track that must travel with the
    // slot.
    document.sequencer.tracks[1].patterns[0].lanes[0].lastStep = 5;
    auto& slots = rig.actions.slots;

    slots.ToggleCopySlotMode();
    EXPECT_EQ(rig.feedback.status, (FakeFeedback::Texts{"COPY SLOT", "pick a target"}));
    slots.PressSlotPad(1);  // Its own pad only ends the mode.
    EXPECT_FALSE(slots.CopySlotModeOn());
    EXPECT_TRUE(document.preset.slots[4].sample_data.empty());

    // A mute on the target shows that the copy leaves this switch alone too.
    document.preset.slots[4].mute = true;
    slots.ToggleCopySlotMode();
    slots.PressSlotPad(4);
    const SlotPreset& copy = document.preset.slots[4];
    EXPECT_FALSE(slots.CopySlotModeOn());
    EXPECT_EQ(document.selectedSlot, 4);
    EXPECT_EQ(copy.coarse, 7);
    EXPECT_TRUE(copy.sample_data == document.preset.slots[1].sample_data);
    EXPECT_EQ(std::tuple(copy.channel, copy.key, copy.mute), std::tuple(5, 64, true));
    EXPECT_EQ(document.sequencer.tracks[4].patterns, document.sequencer.tracks[1].patterns);
    // The target kept its mute and would be silent. Once it is off, a note on the target's key
    // must sound, which shows that the engine got the sample as well as the document.
    rig.actions.settings.SetSlotMute(4, false);
    rig.rig.NoteOn(64, 0, 4);
    EXPECT_GT(std::ranges::max(rig.rig.Render(1000)), 0.1F);
}

TEST(SlotEditor, ClearingASlotAsksAndEmptiesItsTrackButKeepsItsAddress) {
    SamplerRig rig;
    FillSecondSlot(rig);
    auto& document = rig.document;
    auto& slot = document.preset.slots[1];
    slot.solo = true;
    document.sequencer.tracks[1].patterns[2].lanes[0].lastStep = 5;
    // Exactly two scenes, of which the second chooses pattern 3 for the slot's track; clearing
    // must empty that choice too.
    document.sequencer.chordPresets.resize(2);
    document.sequencer.chordPresets[1].patterns[1] = 3;

    rig.actions.slots.AskClearSlot();
    EXPECT_EQ(rig.feedback.question, (FakeFeedback::Texts{"Clear slot", "Clear \"slot 2\" ?"}));
    ASSERT_TRUE(rig.feedback.confirm);
    rig.actions.slots.SelectSlot(0);  // The answer clears the slot that the question named.
    rig.feedback.confirm();
    EXPECT_TRUE(slot.sample_data.empty());
    EXPECT_EQ(slot.coarse, 0);
    // Channel, key and solo survive, while the tuning goes back to 0.
    EXPECT_EQ(std::tuple(slot.channel, slot.key, slot.solo), std::tuple(2, 61, true));
    for (const auto& pattern : document.sequencer.tracks[1].patterns) {
        EXPECT_EQ(pattern, MakeDefaultPattern());
    }
    EXPECT_FALSE(document.sequencer.chordPresets[1].patterns[1].has_value());
}

TEST(SlotEditor, MutePaintingGivesEverySlotItReachesTheFirstOnesNewState) {
    SamplerRig rig;
    auto& slots = rig.document.preset.slots;
    slots[3].mute = true;
    rig.document.SyncEngineParameters();
    // Drops the reports made so far, so that the list compared below holds the painting alone.
    rig.reports.clear();
    auto& settings = rig.actions.settings;

    // True begins a drag: slot 0 flips to muted, and that state is what the drag paints. It sets
    // rather than toggles, so coming back to 1 and 0 changes nothing, -1 is no slot, and slot 3 is
    // muted already. That leaves three reports for six further moves.
    settings.PaintMute(0, true);
    for (const int slot : {1, -1, 2, 3, 1, 0}) {
        settings.PaintMute(slot, false);
    }
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_TRUE(slots[slot].mute) << "slot " << slot;
    }
    EXPECT_FALSE(slots[4].mute);
    EXPECT_THAT(rig.reports, ElementsAre(Report{0, kMuteTarget, 1}, Report{1, kMuteTarget, 1},
                                         Report{2, kMuteTarget, 1}));

    settings.PaintMute(3, true);  // From a muted slot the drag unmutes.
    settings.PaintMute(4, false);
    EXPECT_FALSE(slots[3].mute);
    EXPECT_FALSE(slots[4].mute);
}

TEST(SlotEditor, TheSoloIndicatorClearsEverySolo) {
    SamplerRig rig;
    // With no solo on there is nothing to end, and the status line stays empty.
    rig.actions.slots.ClearAllSolo();
    EXPECT_EQ(rig.feedback.status, FakeFeedback::Texts{});

    rig.actions.settings.SetSwitch(Tag::Solo, true);
    rig.document.preset.slots[5].solo = true;
    EXPECT_TRUE(rig.actions.slots.AnySolo());
    rig.actions.slots.ClearAllSolo();
    EXPECT_FALSE(rig.actions.slots.AnySolo());
    EXPECT_EQ(rig.feedback.status, (FakeFeedback::Texts{"SOLO", "ALL OFF"}));
}

TEST(SlotClipboard, ASlotCopiedInOneInstancePastesIntoAnother) {
    // Declared before the rigs, so it is set up first and destroyed last.
    PrivateStorage storage;
    SamplerRig first;
    FillSecondSlot(first);
    first.document.sequencer.tracks[1].patterns[0].lanes[0].lastStep = 7;
    first.actions.clipboard.CopySlotToClipboard();
    EXPECT_EQ(first.feedback.status, (FakeFeedback::Texts{"COPY SLOT", "2"}));

    SamplerRig second;
    EXPECT_TRUE(second.actions.clipboard.ClipboardHasSlot());
    second.document.selectedSlot = 3;
    second.actions.clipboard.PasteSlotFromClipboard();
    const SlotPreset& pasted = second.document.preset.slots[3];
    const SlotPreset& source = first.document.preset.slots[1];
    EXPECT_TRUE(pasted.sample_data == source.sample_data);
    // The pasted sample has the same data but gets an id of its own.
    EXPECT_NE(pasted.sample_id, source.sample_id);
    EXPECT_EQ(pasted.coarse, 7);
    // Pasting into slot 3 keeps that slot's address, 3 + 1 = 4 and 60 + 3 = 63.
    EXPECT_EQ(std::tuple(pasted.channel, pasted.key), std::tuple(4, 63));
    EXPECT_EQ(second.document.sequencer.tracks[3].patterns,
              first.document.sequencer.tracks[1].patterns);
    EXPECT_EQ(second.feedback.status, (FakeFeedback::Texts{"PASTE SLOT", "4"}));
}

TEST(SlotClipboard, AnEmptyClipboardIsReported) {
    PrivateStorage storage;
    SamplerRig rig;
    EXPECT_FALSE(rig.actions.clipboard.ClipboardHasSlot());
    rig.actions.clipboard.PasteSlotFromClipboard();
    EXPECT_EQ(rig.feedback.question,
              (FakeFeedback::Texts{"Paste slot", "The slot clipboard is empty."}));
}

}  // namespace
}  // namespace kuv::test
