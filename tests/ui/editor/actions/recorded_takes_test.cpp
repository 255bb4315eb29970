#include "ui/editor/actions/recorded_takes.h"

#include <gmock/gmock.h>

#include "engine/limits.h"
#include "engine/sampler/take_recorder.h"
#include "storage/folder_listing.h"
#include "ui/editor/actions/library_rig.h"

namespace kuv::vst3 {
namespace {

using test::LibraryRig;

TEST(RecordedTakes, AHeldRecordPadLeavesATakeInTheSlotAndInRecordings) {
    LibraryRig rig;
    rig.document.preset.rec_input_mode = 1;  // The sampling input.
    rig.document.SendRecordInput();
    rig.rig.inputLevel = 0.5F;
    rig.document.preset.slots[3].sample_gain_db = 6;
    rig.document.preset.slots[3].coarse = 5;

    rig.actions.sampler.SetRecordArm(3, true);
    (void)rig.rig.Render(4800);
    (void)rig.rig.Render(4800);
    rig.actions.sampler.SetRecordArm(3, false);
    (void)rig.rig.Render(256);
    rig.library.Tick(TickStep::RecordedTakes);

    const SlotPreset& slot = rig.document.preset.slots[3];
    // Recorded at 32 kHz from a 48 kHz input: two thirds as many frames, give or take a block.
    EXPECT_NEAR(slot.sample_length_smpl, 6400, 200);
    EXPECT_EQ(slot.sample_end_smpl, slot.sample_length_smpl);
    EXPECT_EQ(slot.sample_end_pm, 1000);
    EXPECT_EQ(slot.sample_gain_db, 0);
    EXPECT_EQ(slot.coarse, 5) << "the slot's settings stay";
    EXPECT_TRUE(slot.sample_path.empty());
    EXPECT_THAT(slot.display_file_name, testing::StartsWith("REC S4 "));
    EXPECT_EQ(rig.feedback.status.first, "REC SLOT 4");
    EXPECT_EQ(rig.feedback.status.second, slot.display_file_name);

    const FolderListing recordings = ListFolder(RecordingsDirectory());
    ASSERT_EQ(recordings.files.size(), 1U);
    EXPECT_EQ(FileNameOf(recordings.files[0]), slot.display_file_name + ".wav");
    EXPECT_EQ(FileSize(recordings.files[0]), 44U + 2U * slot.sample_length_smpl);

    EXPECT_TRUE(rig.document.Undo()) << "the take is an undo step";
    EXPECT_EQ(rig.document.preset.slots[3].sample_length_smpl, 0);
}

TEST(RecordedTakes, OnlyATakeThatFilledTheCapacityIsToldAsStopped) {
    for (const auto& [frames, alert] :
         {std::pair{kMaxTakeFrames, true}, {kMaxTakeFrames - 1, false}}) {
        LibraryRig rig;
        rig.rig.engine->Sampler.Takes().Publish(std::make_unique<TakeRecord>(
            TakeRecord{1, std::vector<std::int16_t>(static_cast<std::size_t>(frames), 3)}));
        rig.library.Tick(TickStep::RecordedTakes);
        EXPECT_EQ(rig.document.preset.slots[1].sample_length_smpl, frames);
        EXPECT_EQ(rig.feedback.question.first == "Recording stopped", alert) << frames;
        if (alert) {
            EXPECT_EQ(rig.feedback.question.second, "Slots are limited to 30 seconds each.");
        }
    }
}

TEST(RecordedTakes, WithoutAStorageFolderTheSlotStillGetsTheTake) {
    LibraryRig rig;
    const test::NoStorage none;
    rig.library.recordings.Store(0, {1, 2, 3}, false);
    EXPECT_EQ(rig.document.preset.slots[0].sample_length_smpl, 3);
    rig.library.recordings.Store(6, {1, 2, 3}, false);
    rig.library.recordings.Store(1, {}, false);
    EXPECT_EQ(rig.document.preset.slots[1].sample_length_smpl, 0);
}

}  // namespace
}  // namespace kuv::vst3
