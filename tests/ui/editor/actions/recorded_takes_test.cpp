/*
 * Follows a recorded take from the engine to its slot and to a WAV file in the Recordings folder.
 * The timer tick collects published takes and Store puts them into the document. When the file
 * cannot be written, the take waits in the engine, is told of once, and is written by a later
 * WriteUnwrittenTakes. The tests cause such failures by putting a file where the folder belongs.
 */
#include "ui/editor/actions/recorded_takes.h"

#include <cerrno>
#include <mutex>
#include <system_error>

#include <gmock/gmock.h>

#include "document/combined_document.h"
#include "document/files.h"
#include "document/utf8.h"
#include "document/wav.h"
#include "engine/limits.h"
#include "engine/sampler/take_recorder.h"
#include "storage/folder_listing.h"
#include "storage/recordings.h"
#include "storage/unwritten_takes.h"
#include "ui/editor/actions/library_rig.h"

namespace kuv::vst3 {
namespace {

using test::LibraryRig;

TEST(RecordedTakes, AHeldRecordPadLeavesATakeInTheSlotAndInRecordings) {
    LibraryRig rig;
    rig.document.preset.rec_input_mode = 1;  // The sampling input.
    // Sends the input choice set above on to the engine; the document alone does not change what
    // is recorded.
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
    // The gain of 6 set above belonged to the old sample and is reset with the new one, while the
    // coarse tuning stays.
    EXPECT_EQ(slot.sample_gain_db, 0);
    EXPECT_EQ(slot.coarse, 5) << "the slot's settings stay";
    EXPECT_TRUE(slot.sample_path.empty());
    EXPECT_THAT(slot.display_file_name, testing::StartsWith("REC S4 "));
    EXPECT_EQ(rig.feedback.status.first, "REC SLOT 4");
    EXPECT_EQ(rig.feedback.status.second, slot.display_file_name);

    const FolderListing recordings = ListFolder(RecordingsDirectory());
    ASSERT_EQ(recordings.files.size(), 1U);
    EXPECT_EQ(FileNameOf(recordings.files[0]), slot.display_file_name + ".wav");
    // A 44-byte header and two bytes for each frame: the file holds the same take as the slot.
    EXPECT_EQ(FileSize(recordings.files[0]), 44U + 2U * slot.sample_length_smpl);

    EXPECT_TRUE(rig.document.Undo()) << "the take is an undo step";
    EXPECT_EQ(rig.document.preset.slots[3].sample_length_smpl, 0);
}

TEST(RecordedTakes, OnlyATakeThatFilledTheCapacityIsToldAsStopped) {
    for (const auto& [frames, alert] :
         {std::pair{kMaxTakeFrames, true}, {kMaxTakeFrames - 1, false}}) {
        LibraryRig rig;
        // Publishes a finished take directly, since rendering one of full length would be slow.
        // Both lengths reach the slot whole; only the full one also brings the message.
        rig.rig.engine->Sampler.Takes().Publish(std::make_unique<TakeRecord>(
            TakeRecord{.slot = 1,
                       .samples = std::vector<std::int16_t>(static_cast<std::size_t>(frames), 3),
                       .inSlot = true}));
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
    // The take goes into the slot even though no file can be written for it.
    rig.library.recordings.Store(0, {1, 2, 3}, false);
    EXPECT_EQ(rig.document.preset.slots[0].sample_length_smpl, 3);
    rig.library.recordings.Store(6, {1, 2, 3}, false);
    // A take without samples changes nothing, so slot 1 keeps its length of 0.
    rig.library.recordings.Store(1, {}, false);
    EXPECT_EQ(rig.document.preset.slots[1].sample_length_smpl, 0);
}

/// The system's words for a path that goes through a file; Windows and Wine word it differently.
std::string ThroughAFile() {
#if defined(_WIN32)
    return "";
#else
    return std::generic_category().message(ENOTDIR);
#endif
}

/// A file stands where the Recordings folder should be.
void BlockRecordings() {
    std::filesystem::create_directories(RecordingsDirectory().parent_path());
    ASSERT_TRUE(WriteFileAtomically(RecordingsDirectory(), "in the way"));
}

// Clears the way again, so that the next write can create the folder.
void FreeRecordings() {
    std::filesystem::remove(RecordingsDirectory());
}

TEST(RecordedTakes, TwoEditorsKeepingTakesInTheSameMillisecondWriteTwoFiles) {
    // Both editors get the same frozen clock and record slot 2, so both arrive at the same file
    // name.
    const auto instant = std::chrono::system_clock::now();
    const auto clock = [instant] { return instant; };
    LibraryRig first;
    LibraryRig second;
    RecordedTakes firstTakes{first.context, clock};
    RecordedTakes secondTakes{second.context, clock};
    firstTakes.Store(2, std::vector<std::int16_t>(100, 16), false);
    secondTakes.Store(2, std::vector<std::int16_t>(200, -16), false);

    const std::string name = RecordingFileName(2, instant);
    // Cuts off the four characters of ".wav". The number goes between the stem and the extension,
    // and the slot shows the name without the extension.
    const std::string stem = name.substr(0, name.size() - 4);
    EXPECT_EQ(first.document.preset.slots[2].source_file_name, name);
    EXPECT_EQ(second.document.preset.slots[2].source_file_name, stem + " 2.wav");
    EXPECT_EQ(second.document.preset.slots[2].display_file_name, stem + " 2");
    // The two takes differ in length and sign, so a file overwritten by the other editor would
    // show at once.
    for (const auto& [fileName, samples] :
         {std::pair{name, std::vector<std::int16_t>(100, 16)},
          {stem + " 2.wav", std::vector<std::int16_t>(200, -16)}}) {
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(RecordingsDirectory() / fileName, bytes)) << fileName;
        EXPECT_EQ(bytes, AsText(EncodeWav16(samples, kRecordingRateHz))) << fileName;
    }
    EXPECT_EQ(ListFolder(RecordingsDirectory()).files.size(), 2U);
}

TEST(RecordedTakes, ATakeThatRecordingsCannotTakeIsInTheSlotNamingNoFileAndIsToldOfAtOnce) {
    LibraryRig rig;
    BlockRecordings();
    rig.library.recordings.Store(0, {1, 2, 3}, false);
    const SlotPreset& slot = rig.document.preset.slots[0];
    EXPECT_EQ(slot.sample_length_smpl, 3);
    // No source file is named, because none exists; the display name still tells which take it is.
    EXPECT_EQ(slot.source_file_name, "");
    EXPECT_THAT(slot.display_file_name, testing::StartsWith("REC S1 "));
    EXPECT_EQ(rig.feedback.question.first, "Recording not saved");
    EXPECT_THAT(rig.feedback.question.second,
                testing::AllOf(testing::HasSubstr('"' + slot.display_file_name + ".wav\""),
                               testing::HasSubstr(PathToUtf8(RecordingsDirectory())),
                               testing::HasSubstr(": " + ThroughAFile())));

    // It waits for the next save, and no other editor tells of it again.
    rig.feedback.question = {};
    // Store has already told of this take, so the tick must not bring the message a second time.
    rig.library.Tick(TickStep::RecordedTakes);
    EXPECT_EQ(rig.feedback.question.first, "");
    FreeRecordings();
    {
        // The engine's unwritten takes are shared by its editors, so the caller holds
        // DocumentMutex while they are kept or written.
        const std::scoped_lock lock{rig.rig.engine->DocumentMutex};
        WriteUnwrittenTakes(*rig.rig.engine);
    }
    std::string bytes;
    // The late file gets the name that the slot has shown since the recording.
    EXPECT_TRUE(ReadFileBytes(RecordingsDirectory() / (slot.display_file_name + ".wav"), bytes));
    EXPECT_EQ(bytes, AsText(EncodeWav16(std::vector<std::int16_t>{1, 2, 3}, kRecordingRateHz)));
}

TEST(RecordedTakes, TheNextEditorTellsOnceOfEachTakeThatNoEditorCouldWrite) {
    LibraryRig rig;
    BlockRecordings();
    const std::string name = RecordingFileName(4, std::chrono::system_clock::now());
    {
        const std::scoped_lock lock{rig.rig.engine->DocumentMutex};
        // The empty result means that no file was written. Of the two flags, the first decides
        // whether the message says that the take is in the song: slot 5 passes true, slot 2 false.
        EXPECT_EQ(KeepTakeFile(*rig.rig.engine, 4, AsBytes("RIFF"), name, true, false), "");
        EXPECT_EQ(KeepTakeFile(*rig.rig.engine, 1, AsBytes("RIFF"), "REC S2 x.wav", false, false),
                  "");
    }
    // No Store ran in this editor; the tick finds the takes waiting in the engine and puts both
    // into one message.
    rig.library.Tick(TickStep::RecordedTakes);
    const std::string folder = PathToUtf8(RecordingsDirectory());
    EXPECT_EQ(rig.feedback.question.first, "Recording not saved");
    // Full sentences are compared only where the system's reason is known; the check after this
    // block holds everywhere.
    if (const std::string reason = ThroughAFile(); !reason.empty()) {
        EXPECT_EQ(rig.feedback.question.second,
                  "The take of slot 5, \"" + name + "\", could not be written to " + folder + ": " +
                      reason + ". It is in the song, and is tried again at each save.\n" +
                      "The take of slot 2, \"REC S2 x.wav\", could not be written to " + folder +
                      ": " + reason + ". It is tried again at each save.");
    }
    EXPECT_THAT(rig.feedback.question.second,
                testing::AllOf(testing::HasSubstr("slot 5, \"" + name + "\""),
                               testing::HasSubstr("slot 2, \"REC S2 x.wav\"")));

    // Both takes are still unwritten, but they now count as told, so the second tick stays silent.
    rig.feedback.question = {};
    rig.library.Tick(TickStep::RecordedTakes);
    EXPECT_EQ(rig.feedback.question.first, "") << "once";
}

TEST(RecordedTakes, PastTheCapOnlyATakeThatTheStoredSongStillHoldsLeavesMemory) {
    LibraryRig rig;
    AudioEngine& engine = *rig.rig.engine;
    BlockRecordings();
    // The sample value is the take's number, so no two takes have the same bytes and a take can be
    // recognised by its sound.
    const auto wavOf = [](int take) {
        return EncodeWav16(std::vector<std::int16_t>(100, static_cast<std::int16_t>(take)),
                           kRecordingRateHz);
    };
    const auto nameOf = [](int take) { return "REC S1 " + std::to_string(take) + ".wav"; };
    // The stored song holds take 5 in slot 1, as a song that the host restored may.
    PresetDocument song = MakeInitialPreset();
    song.slots[0].sample_data = wavOf(5);
    const std::string text = BuildDocumentJson(song, "", nullptr, std::nullopt, false);
    const std::scoped_lock lock{engine.DocumentMutex};
    // This is the stored song that decides whether a take may go.
    engine.DocumentBlob.assign(text.begin(), text.end());
    // Eighteen takes are more than the cap allows. All are kept with the same flags, so being
    // marked as in the song is not enough to let one go: the stored song must really hold its
    // sound.
    for (int take = 1; take <= 18; ++take) {
        EXPECT_EQ(KeepTakeFile(engine, 0, wavOf(take), nameOf(take), true, true), "");
    }
    FreeRecordings();
    WriteUnwrittenTakes(engine);
    // Take 5 went, whose sound the song keeps; each of the others was the only copy of its own.
    const auto files = ListFolder(RecordingsDirectory()).files;
    // One take of the eighteen is gone. The rest stay in memory even past the cap, because
    // dropping any of them would lose the recording.
    EXPECT_EQ(files.size(), 17U);
    for (int take = 1; take <= 18; ++take) {
        // Checks every file by name, so that losing a different take than the fifth would not pass
        // on the count alone.
        EXPECT_EQ(std::filesystem::exists(RecordingsDirectory() / nameOf(take)), take != 5) << take;
    }
}

}  // namespace
}  // namespace kuv::vst3
