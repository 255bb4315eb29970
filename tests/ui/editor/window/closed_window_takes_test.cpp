// Takes that end while no editor is open, as a host meets them: through the built bundle, with the
// record pad of its window.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "document/combined_document.h"
#include "document/files.h"
#include "document/utf8.h"
#include "document/wav.h"
#include "engine/parameter_ids.h"
#include "host/editor_window.h"
#include "storage/folder_listing.h"
#include "storage/recordings.h"
#include "storage/storage_paths.h"
#include "support/host/plugin_rig.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kFewTicks = 120ms;
constexpr double kZoom = 1.1;
constexpr int kShownHeight = 368;
/// The first slot's record pad, at 200.5, 147.8 in design units.
constexpr int kRecordPadX = static_cast<int>(200.5 * kZoom);
constexpr int kRecordPadY = static_cast<int>(147.8 * kZoom);
/// The record pads stand 39.985 design units apart.
constexpr int RecordPadX(int slot) {
    return static_cast<int>((200.5 + 39.985 * slot) * kZoom);
}
constexpr int kTakeFrames = 48000;
/// At 32 kHz, two thirds of the frames at 48 kHz, give or take a block: 16-bit words.
constexpr double kTakeFileBytes = 44.0 + 2.0 * kTakeFrames * 2 / 3;
/// A constant of 0.5 at unity input gain is stored as 1024 steps of 16, that is 16384 / 32768;
/// slot 1 plays it centred, at cos 45 degrees.
constexpr double kTakeLevel = 0.5 * 0.70710678;

/// Slot 1 holds a constant at a quarter of full scale, and the sampling input is recorded at
/// unity gain. The other slots hold `otherFrames` of a constant at a quarter too, if any.
std::string SongWithAQuarter(int otherFrames = 0) {
    PresetDocument preset = MakeInitialPreset();
    preset.rec_input_mode = 1;
    preset.rec_input_gain = 50;
    const auto fill = [](SlotPreset& slot, int frames) {
        slot.sample_data = EncodeWav16(std::vector<std::int16_t>(frames, 8192), 48000);
        slot.sample_length_smpl = slot.sample_end_smpl = frames;
    };
    for (int other = 1; other < kSlotCount && otherFrames > 0; ++other) {
        fill(preset.slots[other], otherFrames);
    }
    SlotPreset& slot = preset.slots[0];
    fill(slot, 480);
    slot.display_file_name = "Quarter";
    return BuildDocumentJson(preset, "", nullptr, std::nullopt, false);
}

/// A note on the channel that plays slot `slot` from 0; the player may keep the instance active.
float NoteLevel(host::Player& player, int slot = 0) {
    player.NoteOn(slot, 60);
    return player.Render(512).front().left[100];
}

float NoteLevel(host::PluginInstance& instance, int slot = 0) {
    host::Player player{instance};
    return NoteLevel(player, slot);
}

std::vector<std::filesystem::path> Recordings() {
    return ListFolder(RecordingsDirectory()).files;
}

/// An instance whose window has recorded a second of a constant 0.5 into slot 1, and closed while
/// the record pad was still held: the next block ends the take, which no editor collects. Unless
/// `ended` is false, that block has been rendered.
struct ClosedWindowTake {
    explicit ClosedWindowTake(const std::string& song = SongWithAQuarter(), bool ended = true) {
        rig.instance.LoadDocument(song);
        host::EditorWindow window{rig.instance.Controller()};
        window.Open();
        RunUntilShown(window, kShownHeight);
        window.Run(kFewTicks);
        window.Press(kRecordPadX, kRecordPadY);
        window.Run(kFewTicks);
        player->FeedInput(std::vector<float>(kTakeFrames + 4096, 0.5f));
        (void)player->Render(kTakeFrames);
        window.Close();
        window.Release(kRecordPadX, kRecordPadY);
        if (ended) {
            (void)player->Render(player->BlockFrames());
        }
    }

    PluginRig rig;
    std::optional<host::Player> player{std::in_place, rig.instance};
};

/// Under Wine a window takes seconds to open, and a file much more than a millisecond to write:
/// there the storage tests try the calls that create take files without these windows.
#if defined(_WIN32)
constexpr bool kSlowWindows = true;
#else
constexpr bool kSlowWindows = false;
#endif

bool NamesATake(const std::string& state) {
    return state.find("\"display_file_name\": \"REC S1 ") != std::string::npos;
}

bool NamesATakeFile(const std::string& state) {
    return state.find("\"source_file_name\": \"REC S1 ") != std::string::npos;
}

/// A second of a constant 0.5 at 32 kHz, give or take a block, in the middle of a take's file.
void ExpectTheTake(const std::filesystem::path& file) {
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes)) << PathToUtf8(file);
    EXPECT_NEAR(static_cast<double>(bytes.size()), kTakeFileBytes, 2.0 * 512) << PathToUtf8(file);
    const auto middle = ReadLittleEndian<std::int16_t>(AsBytes(bytes), 44 + 2 * 16000);
    EXPECT_EQ(middle, 16384) << PathToUtf8(file);
}

/// A file stands where the Recordings folder should be.
void BlockRecordings() {
    ASSERT_TRUE(WriteFileAtomically(RecordingsDirectory(), "in the way"));
}

/// How bright the window's corner is when it opens, as the sum of its red, green and blue, which
/// a dialog's backdrop dims.
int BrightnessOnOpening(host::PluginInstance& instance) {
    host::EditorWindow window{instance.Controller()};
    window.Open();
    window.Run(4 * kFewTicks);
    const std::uint32_t colour = window.ColourAt(4, 4);
    const int brightness =
        static_cast<int>((colour >> 16 & 0xFF) + (colour >> 8 & 0xFF) + (colour & 0xFF));
    window.Close();
    return brightness;
}

TEST(ClosedWindowTakes, ATakeIsInTheNextSaveAndOnDiskByTheFirstSaveDeactivationOrRemoval) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    struct Case {
        const char* moment;
        std::function<void(ClosedWindowTake&)> happen;
        bool removed;
    };
    const Case cases[] = {
        {"a save", [](ClosedWindowTake& take) { (void)take.rig.instance.GetState(); }, false},
        {"a deactivation", [](ClosedWindowTake& take) { take.player.reset(); }, false},
        {"the removal",
         [](ClosedWindowTake& take) {
             take.player.reset();
             take.rig.instance.ReleaseComponent();
         },
         true},
    };
    for (const Case& c : cases) {
        ClosedWindowTake take;
        EXPECT_TRUE(Recordings().empty()) << c.moment << ": nothing on disk before";
        c.happen(take);
        const auto files = Recordings();
        ASSERT_EQ(files.size(), 1U) << c.moment;
        EXPECT_NEAR(static_cast<double>(FileSize(files[0]).value_or(0)), kTakeFileBytes, 2.0 * 512)
            << c.moment;
        if (c.removed) {
            continue;
        }
        // The saved song holds the take, and a new instance restored from it plays it.
        const std::string saved = take.rig.instance.GetState();
        EXPECT_TRUE(NamesATake(saved)) << c.moment;
        EXPECT_NEAR(NoteLevel(take.rig.instance), kTakeLevel, 1e-5) << c.moment;
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(saved);
        EXPECT_NEAR(NoteLevel(copy), kTakeLevel, 1e-5) << c.moment;
    }
}

TEST(ClosedWindowTakes, ASongRestoredBeforeAnyEditorCollectedTheTakeKeepsItsOwnSlots) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    ClosedWindowTake take;
    take.rig.instance.LoadDocument(SongWithAQuarter());
    EXPECT_EQ(Recordings().size(), 1U);
    EXPECT_NEAR(NoteLevel(take.rig.instance), 0.25 * 0.70710678, 1e-5);

    // Nor does the next window put the take into the new song.
    host::EditorWindow window{take.rig.instance.Controller()};
    window.Open();
    window.Run(4 * kFewTicks);
    window.Close();
    const std::string saved = take.rig.instance.GetState();
    EXPECT_FALSE(NamesATake(saved));
    EXPECT_NE(saved.find("\"display_file_name\": \"Quarter\""), std::string::npos);
    EXPECT_EQ(Recordings().size(), 1U);
}

TEST(ClosedWindowTakes, TakesKeptAtOnceByTwoInstancesGetFilesOfTheirOwnAndReplaceNone) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    // The second instance's storage folder serves both while both live.
    ClosedWindowTake first;
    ClosedWindowTake second;
    // Every name that a take of slot 1 can get until a second after the takes are kept is taken
    // already: each millisecond's file is written in well under a millisecond.
    constexpr auto kAhead = 1000ms;
    constexpr auto kMostPlanted = 60000ms;
    std::filesystem::create_directories(RecordingsDirectory());
    const auto start = std::chrono::system_clock::now();
    auto planted = start;
    for (; planted < std::chrono::system_clock::now() + kAhead && planted < start + kMostPlanted;
         planted += 1ms) {
        std::ofstream{RecordingsDirectory() / PathFromUtf8(RecordingFileName(0, planted))}
            << "older";
    }
    first.player.reset();
    second.player.reset();
    ASSERT_LT(std::chrono::system_clock::now(), planted) << "too slow to tell";

    std::vector<std::filesystem::path> takes;
    for (const auto& file : Recordings()) {
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(file, bytes));
        if (bytes != "older") {
            takes.push_back(file);
        }
    }
    EXPECT_EQ(Recordings().size(), static_cast<std::size_t>((planted - start) / 1ms) + 2);
    ASSERT_EQ(takes.size(), 2U);
    for (const auto& file : takes) {
        EXPECT_THAT(PathToUtf8(file.filename()),
                    testing::AnyOf(testing::EndsWith(" 2.wav"), testing::EndsWith(" 3.wav")));
        ExpectTheTake(file);
    }
    // Each song names its own file.
    const std::string firstSong = first.rig.instance.GetState();
    const std::string secondSong = second.rig.instance.GetState();
    for (const auto& file : takes) {
        const std::string named = "\"source_file_name\": \"" + PathToUtf8(file.filename()) + '"';
        EXPECT_NE(firstSong.find(named) == std::string::npos,
                  secondSong.find(named) == std::string::npos);
    }
}

TEST(ClosedWindowTakes, ATakeThatRecordingsCannotTakeIsInTheSongNamingNoFileUntilItIsWritten) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    struct Case {
        const char* moment;
        std::function<void(ClosedWindowTake&)> happen;
    };
    const Case cases[] = {
        {"a save", [](ClosedWindowTake& take) { (void)take.rig.instance.GetState(); }},
        {"a deactivation", [](ClosedWindowTake& take) { take.player.reset(); }},
        {"the removal",
         [](ClosedWindowTake& take) {
             take.player.reset();
             take.rig.instance.ReleaseComponent();
         }},
    };
    for (const Case& c : cases) {
        ClosedWindowTake take;
        BlockRecordings();
        const std::string saved = take.rig.instance.GetState();
        EXPECT_TRUE(NamesATake(saved)) << c.moment;
        EXPECT_FALSE(NamesATakeFile(saved)) << c.moment;
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(saved);
        EXPECT_NEAR(NoteLevel(copy), kTakeLevel, 1e-5) << c.moment;
        // Tried again, and still waiting.
        EXPECT_EQ(take.rig.instance.GetState(), saved) << c.moment;
        EXPECT_EQ(take.rig.storage.Read("Recordings"), "in the way") << c.moment;

        std::filesystem::remove(RecordingsDirectory());
        c.happen(take);
        const auto files = Recordings();
        ASSERT_EQ(files.size(), 1U) << c.moment;
        const std::string shown =
            "\"display_file_name\": \"" + PathToUtf8(files[0].filename().replace_extension()) + '"';
        EXPECT_NE(saved.find(shown), std::string::npos) << c.moment << ": the name shown";
        ExpectTheTake(files[0]);
    }
}

TEST(ClosedWindowTakes, TheNextWindowTellsOnceOfATakeThatNeitherSongNorRecordingsTook) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    ClosedWindowTake take;
    BlockRecordings();
    // The restored song keeps its own slots, so the take has only Recordings.
    take.rig.instance.LoadDocument(SongWithAQuarter());
    const int told = BrightnessOnOpening(take.rig.instance);
    const int reopened = BrightnessOnOpening(take.rig.instance);
    EXPECT_LT(told, reopened) << "an alert over the window";
    EXPECT_EQ(BrightnessOnOpening(take.rig.instance), reopened) << "once";
    EXPECT_EQ(take.rig.storage.Read("Recordings"), "in the way");

    std::filesystem::remove(RecordingsDirectory());
    take.player.reset();
    take.rig.instance.ReleaseComponent();
    const auto files = Recordings();
    ASSERT_EQ(files.size(), 1U);
    ExpectTheTake(files[0]);
}

TEST(ClosedWindowTakes, KeepingATakeKeepsWhatAutomationSetLongBefore) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    constexpr int kAutomatedSlot = 3;
    constexpr int kLevelPercent = 20;
    // Slot 4's quarter at its automated level, centred.
    constexpr double kAutomatedLevel = 0.25 * kLevelPercent / 100.0 * 0.70710678;
    // Longer than a parameter block spares a recent change.
    constexpr int kLongAfterFrames = 3 * 48000;
    struct Case {
        const char* moment;
        std::function<void(ClosedWindowTake&)> happen;
    };
    const Case cases[] = {
        {"a save", [](ClosedWindowTake& take) { (void)take.rig.instance.GetState(); }},
        {"a deactivation", [](ClosedWindowTake& take) { take.player.emplace(take.rig.instance); }},
    };
    for (const Case& c : cases) {
        ClosedWindowTake take{SongWithAQuarter(480)};
        take.player->SetParameter(SlotParamId(kAutomatedSlot, SlotTarget::Level),
                                  kLevelPercent / 100.0);
        (void)take.player->Render(kLongAfterFrames);
        ASSERT_NEAR(NoteLevel(*take.player, kAutomatedSlot), kAutomatedLevel, 1e-5) << c.moment;

        c.happen(take);
        ASSERT_EQ(Recordings().size(), 1U) << c.moment;
        EXPECT_NEAR(NoteLevel(*take.player, kAutomatedSlot), kAutomatedLevel, 1e-5) << c.moment;
        EXPECT_NEAR(NoteLevel(*take.player), kTakeLevel, 1e-5) << c.moment;
        const std::string saved = take.rig.instance.GetState();
        EXPECT_TRUE(NamesATake(saved)) << c.moment;
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(saved);
        EXPECT_NEAR(NoteLevel(copy, kAutomatedSlot), kAutomatedLevel, 1e-5) << c.moment;
    }
}

TEST(ClosedWindowTakes, AWindowThatOpensWhileASaveKeepsTheTakeHasItInItsSong) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    // Long samples, so that the opening window takes a while to read the song it has copied.
    const std::string song = SongWithAQuarter(8 * 48000);
    // How long an opening takes here, from which the saves below are timed.
    std::chrono::steady_clock::duration opening{};
    {
        PluginRig rig;
        rig.instance.LoadDocument(song);
        host::EditorWindow window{rig.instance.Controller()};
        const auto start = std::chrono::steady_clock::now();
        window.Open();
        opening = std::chrono::steady_clock::now() - start;
        window.Close();
    }
    for (const double share : {0.1, 0.25, 0.4, 0.6}) {
        // The take ends, and a host saves, while the window opens.
        ClosedWindowTake take{song, false};
        host::EditorWindow window{take.rig.instance.Controller()};
        std::thread host{[&] {
            std::this_thread::sleep_for(opening * share);
            (void)take.player->Render(take.player->BlockFrames());
            (void)take.rig.instance.GetState();
        }};
        window.Open();
        host.join();
        window.Run(4 * kFewTicks);
        window.Close();

        EXPECT_TRUE(NamesATake(take.rig.instance.GetState())) << share << " of the opening";
        EXPECT_EQ(Recordings().size(), 1U) << share << " of the opening";
        EXPECT_NEAR(NoteLevel(*take.player), kTakeLevel, 1e-5) << share << " of the opening";
    }
}

// Takes that end while a host restores another song on a thread of its own. Such a take began in
// the song replaced, so it goes to Recordings only, and slot 1 plays the restored song's sample,
// as the next save and a copy restored from it do.

/// Slot 1 holds an eighth of full scale, and the other slots 8 seconds each, so that restoring the
/// song takes a while.
std::string SongWithAnEighth() {
    PresetDocument preset = MakeInitialPreset();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int frames = slot == 0 ? 480 : 8 * 48000;
        preset.slots[slot].sample_data =
            EncodeWav16(std::vector<std::int16_t>(frames, 4096), 48000);
        preset.slots[slot].sample_length_smpl = preset.slots[slot].sample_end_smpl = frames;
    }
    preset.slots[0].display_file_name = "Eighth";
    return BuildDocumentJson(preset, "", nullptr, std::nullopt, false);
}

constexpr double kEighthLevel = 0.125 * 0.70710678;

/// How long a restore of `song` takes here, from which the races below are timed.
std::chrono::steady_clock::duration RestoreTime(const std::string& song) {
    PluginRig rig;
    const auto start = std::chrono::steady_clock::now();
    rig.instance.LoadDocument(song);
    return std::chrono::steady_clock::now() - start;
}

void ExpectTheRestoredSong(ClosedWindowTake& take, const std::string& when) {
    EXPECT_NEAR(NoteLevel(*take.player), kEighthLevel, 1e-5) << when;
    const std::string saved = take.rig.instance.GetState();
    EXPECT_FALSE(NamesATake(saved)) << when;
    EXPECT_NE(saved.find("\"display_file_name\": \"Eighth\""), std::string::npos) << when;
    host::PluginInstance copy{BuiltBundle()};
    copy.SetState(saved);
    EXPECT_NEAR(NoteLevel(copy), kEighthLevel, 1e-5) << when;
    const auto files = Recordings();
    ASSERT_EQ(files.size(), 1U) << when;
    ExpectTheTake(files[0]);
}

/// For each of several moments into a restore of `SongWithAnEighth`: `race` restores it while a
/// take that began in `SongWithAQuarter` waits to end at `delay`, and returns once the restore is
/// over; then what plays, the save and Recordings are checked.
void RaceATakeAgainstARestore(
    const std::function<void(ClosedWindowTake& take, const std::string& restored,
                             std::chrono::nanoseconds delay)>& race) {
    const std::string restored = SongWithAnEighth();
    const auto restoring = RestoreTime(restored);
    for (const double share : {0.0, 0.1, 0.2, 0.35, 0.5, 0.65, 0.8, 1.0}) {
        ClosedWindowTake take{SongWithAQuarter(), false};
        race(take, restored,
             std::chrono::duration_cast<std::chrono::nanoseconds>(restoring * share));
        ExpectTheRestoredSong(take, std::to_string(share) + " of the restore");
    }
}

TEST(TakesDuringARestore, ATakeThatTheOpenWindowEndsGoesToRecordingsOnly) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    RaceATakeAgainstARestore([](ClosedWindowTake& take, const std::string& restored, auto delay) {
        // The window opens again and lets go of the record pad: the next block ends the take.
        host::EditorWindow window{take.rig.instance.Controller()};
        window.Open();
        RunUntilShown(window, kShownHeight);
        window.Release(kRecordPadX, kRecordPadY);
        // The window ticks all the while, as it does in a host.
        std::atomic<int> running{2};
        std::thread host{[&] {
            take.rig.instance.LoadDocument(restored);
            --running;
        }};
        std::thread audio{[&] {
            std::this_thread::sleep_for(delay);
            (void)take.player->Render(take.player->BlockFrames());
            --running;
        }};
        // Until the editor has kept the take and followed the restored song.
        (void)RunUntil(window, [&] {
            return running == 0 && !Recordings().empty() &&
                   take.rig.instance.GetState().find("\"Eighth\"") != std::string::npos;
        });
        host.join();
        audio.join();
        window.Close();
    });
}

TEST(TakesDuringARestore, ATakeThatEndsWithTheWindowClosedWhileAHostSavesGoesToRecordingsOnly) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    RaceATakeAgainstARestore([](ClosedWindowTake& take, const std::string& restored, auto delay) {
        // The host saves all the while.
        std::atomic<bool> restoringNow{true};
        std::thread host{[&] {
            take.rig.instance.LoadDocument(restored);
            restoringNow = false;
        }};
        std::thread saver{[&] {
            while (restoringNow) {
                (void)take.rig.instance.GetState();
            }
        }};
        std::this_thread::sleep_for(delay);
        (void)take.player->Render(take.player->BlockFrames());
        host.join();
        saver.join();
    });
}

TEST(UnwrittenTakes, TakesThatRecordingsCannotTakeStayUntilWrittenWhenALaterTakeReplacesThem) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    // More takes than wait in memory before one goes, each into slot 1 in place of the one
    // before: only the last is in the song, and each of the others has no other copy.
    constexpr int kTakes = 18;
    PluginRig rig;
    rig.instance.LoadDocument(SongWithAQuarter());
    host::Player player{rig.instance};
    BlockRecordings();
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    RunUntilShown(window, kShownHeight);
    window.Run(kFewTicks);
    const std::uint32_t plain = window.ColourAt(4, 4);
    for (int take = 0; take < kTakes; ++take) {
        window.Press(kRecordPadX, kRecordPadY);
        window.Run(10ms);
        // A sound of its own.
        player.FeedInput(std::vector<float>(8192, 0.5F - 0.01F * static_cast<float>(take)));
        (void)player.Render(4800);
        window.Release(kRecordPadX, kRecordPadY);
        window.Run(10ms);
        (void)player.Render(player.BlockFrames());
        // Each take that Recordings refuses is told of over the window.
        ASSERT_TRUE(RunUntil(window, [&] { return window.ColourAt(4, 4) != plain; }))
            << "take " << take;
        window.Key("Return");
        ASSERT_TRUE(RunUntil(window, [&] { return window.ColourAt(4, 4) == plain; }))
            << "take " << take;
    }
    std::filesystem::remove(RecordingsDirectory());
    (void)rig.instance.GetState();
    window.Close();
    EXPECT_EQ(Recordings().size(), static_cast<std::size_t>(kTakes));
}

TEST(OpenWindowTakes, AnUndoInTheTickThatATakeEndsLeavesTheSlotPlayingWhatTheSongHolds) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    // The undo button of the top bar, in design units.
    constexpr double kUndo[] = {632.0, 25.0};
    // At two points between two ticks of the window.
    for (const auto before : {0ms, 15ms}) {
        PluginRig rig;
        rig.instance.LoadDocument(SongWithAQuarter());
        host::Player player{rig.instance};
        host::EditorWindow window{rig.instance.Controller()};
        window.Open();
        RunUntilShown(window, kShownHeight);
        window.Run(kFewTicks);
        // Two takes of slot 1. The second ends, and the undo, which takes the first out of the slot
        // again, is clicked before the window has collected the second: that then goes in.
        for (const float level : {0.5F, 0.125F}) {
            window.Press(kRecordPadX, kRecordPadY);
            window.Run(10ms);
            player.FeedInput(std::vector<float>(8192, level));
            (void)player.Render(4800);
            window.Release(kRecordPadX, kRecordPadY);
            window.Run(10ms + before);
            (void)player.Render(player.BlockFrames());
            if (level == 0.125F) {
                window.Click(static_cast<int>(kUndo[0] * kZoom),
                             static_cast<int>(kUndo[1] * kZoom));
            }
            const std::size_t takes = level == 0.5F ? 1 : 2;
            ASSERT_TRUE(RunUntil(window, [&] { return Recordings().size() == takes; }));
        }
        window.Run(kFewTicks);
        const std::string saved = rig.instance.GetState();
        window.Close();
        const float playing = NoteLevel(player);
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(saved);
        EXPECT_NEAR(playing, 0.125 * 0.70710678, 1e-5) << before.count() << " ms";
        EXPECT_NEAR(NoteLevel(copy), 0.125 * 0.70710678, 1e-5) << before.count() << " ms";
    }
}

// Takes that end at awkward moments while the window is open.

/// An instance whose open window holds the first slot's record pad while a second of a constant
/// 0.5 is recorded: the take is still running.
struct OpenWindowTake {
    OpenWindowTake() {
        rig.instance.LoadDocument(SongWithAQuarter());
        window.Open();
        RunUntilShown(window, kShownHeight);
        window.Run(kFewTicks);
        window.Press(kRecordPadX, kRecordPadY);
        window.Run(kFewTicks);
        player->FeedInput(std::vector<float>(kTakeFrames + 4096, 0.5f));
        (void)player->Render(kTakeFrames);
    }

    PluginRig rig;
    host::EditorWindow window{rig.instance.Controller()};
    std::optional<host::Player> player{std::in_place, rig.instance};
};

/// The save names the take, and a copy restored from it plays it.
void ExpectTheTakeIn(const std::string& saved, const std::string& when) {
    EXPECT_TRUE(NamesATake(saved)) << when;
    host::PluginInstance copy{BuiltBundle()};
    copy.SetState(saved);
    EXPECT_NEAR(NoteLevel(copy), kTakeLevel, 1e-5) << when;
}

TEST(OpenWindowTakes, ATakeRunningWhenTheHostDeactivatesEndsThereAndIsKept) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    OpenWindowTake take;
    // As a host does on a change of block size or sample rate.
    take.player.reset();
    take.player.emplace(take.rig.instance);
    ASSERT_TRUE(RunUntil(take.window, [] { return !Recordings().empty(); }));
    // The pad is still held, but recording does not go on, and its release records nothing.
    take.player->FeedInput(std::vector<float>(kTakeFrames, 0.125f));
    (void)take.player->Render(kTakeFrames / 2);
    take.window.Release(kRecordPadX, kRecordPadY);
    take.window.Run(kFewTicks);
    (void)take.player->Render(take.player->BlockFrames());
    take.window.Run(kFewTicks);

    const auto files = Recordings();
    ASSERT_EQ(files.size(), 1U);
    ExpectTheTake(files[0]);
    EXPECT_NEAR(NoteLevel(*take.player), kTakeLevel, 1e-5);
    ExpectTheTakeIn(take.rig.instance.GetState(), "with the window open");
    take.window.Close();
    ExpectTheTakeIn(take.rig.instance.GetState(), "once the window closed");
    EXPECT_EQ(Recordings().size(), 1U);
}

TEST(OpenWindowTakes, ATakeRunningWhenTheProjectClosesReachesRecordings) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    for (const bool deactivated : {true, false}) {
        const std::string when = deactivated ? "deactivated first" : "never deactivated";
        OpenWindowTake take;
        (void)take.rig.instance.GetState();
        take.window.Close();
        take.window.Release(kRecordPadX, kRecordPadY);
        if (deactivated) {
            take.player.reset();
            // A save can still take it into the song.
            ExpectTheTakeIn(take.rig.instance.GetState(), when);
            take.rig.instance.ReleaseComponent();
        } else {
            // The host goes on to deactivate what it has terminated, which changes nothing.
            take.rig.instance.Component().terminate();
        }
        const auto files = Recordings();
        ASSERT_EQ(files.size(), 1U) << when;
        ExpectTheTake(files[0]);
    }
}

TEST(OpenWindowTakes, TakesOfTwoSlotsThatEndBetweenTwoTicksAreBothKept) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    // A level of their own for slots 1 and 2, which the 12 bits hold exactly.
    constexpr float kLevels[] = {0.5F, 0.25F};
    PluginRig rig;
    rig.instance.LoadDocument(SongWithAQuarter(480));
    host::Player player{rig.instance};
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    RunUntilShown(window, kShownHeight);
    window.Run(kFewTicks);
    // The host's timer runs late, while the window still takes its clicks.
    window.HoldTimers(true);
    for (int slot = 0; slot < 2; ++slot) {
        window.Press(RecordPadX(slot), kRecordPadY);
        window.Run(10ms);
        player.FeedInput(std::vector<float>(8192, kLevels[slot]));
        (void)player.Render(4800);
        window.Release(RecordPadX(slot), kRecordPadY);
        window.Run(10ms);
        (void)player.Render(player.BlockFrames());
    }
    window.HoldTimers(false);
    ASSERT_TRUE(RunUntil(window, [] { return Recordings().size() == 2; }));
    window.Run(kFewTicks);
    const std::string saved = rig.instance.GetState();
    window.Close();

    host::PluginInstance copy{BuiltBundle()};
    copy.SetState(saved);
    for (int slot = 0; slot < 2; ++slot) {
        const double level = kLevels[slot] * 0.70710678;
        EXPECT_NEAR(NoteLevel(player, slot), level, 1e-5) << "slot " << slot + 1;
        EXPECT_NEAR(NoteLevel(copy, slot), level, 1e-5) << "slot " << slot + 1 << " of the copy";
        // Until the take has played out.
        (void)player.Render(2 * 4800);
    }
}

TEST(OpenWindowTakes, ASaveBeforeTheNextTickHoldsTheTakeThatEndedJustBefore) {
    if (!std::getenv("DISPLAY") || kSlowWindows) {
        GTEST_SKIP() << "no display, or a slow one";
    }
    for (const bool refused : {false, true}) {
        const std::string when = refused ? "Recordings refused" : "Recordings open";
        OpenWindowTake take;
        if (refused) {
            BlockRecordings();
        }
        take.window.HoldTimers(true);
        take.window.Release(kRecordPadX, kRecordPadY);
        take.window.Run(10ms);
        (void)take.player->Render(take.player->BlockFrames());
        // On the window's own thread, between two of its ticks.
        const std::string saved = take.rig.instance.GetState();
        take.window.HoldTimers(false);
        ExpectTheTakeIn(saved, when);
        EXPECT_EQ(NamesATakeFile(saved), !refused) << when;
        EXPECT_EQ(Recordings().size(), refused ? 0U : 1U) << when;

        // The window collects the take without writing it again, and its next save holds it.
        take.window.Run(4 * kFewTicks);
        EXPECT_EQ(Recordings().size(), refused ? 0U : 1U) << when;
        ExpectTheTakeIn(take.rig.instance.GetState(), when + ", after the window's ticks");
        take.window.Close();
        if (refused) {
            // The host closes the project once the folder can take files again.
            std::filesystem::remove(RecordingsDirectory());
            take.player.reset();
            take.rig.instance.ReleaseComponent();
        }
        const auto files = Recordings();
        ASSERT_EQ(files.size(), 1U) << when;
        ExpectTheTake(files[0]);
    }
}

}  // namespace
}  // namespace kuv::test
