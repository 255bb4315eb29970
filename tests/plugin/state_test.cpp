/*
 * Saves, restores and plays plug-in state through real plug-in instances, and checks both the
 * bytes saved and the sound rendered. The helpers turn a preset and a sequencer into document
 * text, and wrap that text by hand in the binary chunk, so that expected bytes do not come from
 * the plug-in's own writer. Slot samples are constants, which makes a rendered level a plain
 * product of sample, level and pan, and the frame where sound starts tells which step played.
 * Parameter changes travel through a player, so a test renders at least one block before it judges
 * their outcome. The threaded tests run rendering or saving beside the test's own thread.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <public.sdk/source/common/memorystream.h>

#include "document/combined_document.h"
#include "document/compile.h"
#include "document/wav.h"
#include "engine/parameter_ids.h"
#include "plugin/state_chunk.h"
#include "storage/midi_mappings.h"
#include "support/decimal_comma_locale.h"
#include "support/host/plugin_rig.h"
#include "support/host/songs.h"
#include "support/onsets.h"

namespace kuv::test {
namespace {

using namespace Steinberg;
using namespace std::chrono_literals;

constexpr int kSampleFrames = 480;
constexpr int kFramesPerStep = 6000;  // A sixteenth at 120 BPM and 48 kHz.

/// Track 1 plays this step of each bar.
SequencerDocument PatternOn(int step) {
    SequencerDocument sequencer = MakeDefaultSequencerDocument();
    // Steps count from 0, so `step` runs from 0 to 15 and step 3 starts 3 x 6000 = 18000 frames
    // into the bar.
    sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[step] = 1;
    return sequencer;
}

/// Slot 1 holds a constant at half of full scale.
std::string SongText(const SequencerDocument& sequencer) {
    PresetDocument preset = MakeInitialPreset();
    SlotPreset& slot = preset.slots[0];
    // 16384 / 32768 is 0.5. A constant has no zero crossings, so any frame of the note gives its
    // level, and its very first frame is already nonzero, which `Onset` relies on.
    slot.sample_data = EncodeWav16(std::vector<std::int16_t>(kSampleFrames, 16384), 48000);
    // Length and end both cover all 480 frames, 10 ms at 48 kHz, so a note is over well within its
    // 6000-frame step and neighbouring steps do not run together.
    slot.sample_length_smpl = slot.sample_end_smpl = kSampleFrames;
    return BuildDocumentJson(preset, "", &sequencer, std::nullopt, true);
}

std::string SongText(int step) {
    return SongText(PatternOn(step));
}

// Four bytes for each word, lowest byte first: `Words({2})` gives 02 00 00 00. The result may hold
// zero bytes, so it has to stay a `std::string` and not pass through a C string.
std::string Words(const std::vector<std::uint32_t>& words) {
    Bytes bytes;
    for (const std::uint32_t word : words) {
        AppendLittleEndian<std::uint32_t>(bytes, word);
    }
    return std::string{AsText(bytes)};
}

// The prefix counts bytes and leaves its own four out. An empty string still gets one, of value 0,
// so the fields behind it keep their place.
std::string Counted(const std::string& bytes) {
    return Words({static_cast<std::uint32_t>(bytes.size())}) + bytes;
}

// Layout: tag, version, six track offsets in milliseconds, the number of live words, those words,
// then counted free bytes. Only the first and last track's offsets can be chosen. With no live
// words and no bytes it takes 4 + 28 + 4 + 4 = 40 bytes. A negative offset keeps its two's
// complement bits through the cast, so -20 is stored as 0xFFFFFFEC.
std::string SequencerChunk(const PatternRecord& live = {}, const std::string& bytes = "",
                           std::int32_t lastOffsetMs = 0, std::uint32_t version = 1,
                           std::int32_t firstOffsetMs = 0) {
    return "1SVK" +
           Words({version, static_cast<std::uint32_t>(firstOffsetMs), 0, 0, 0, 0,
                  static_cast<std::uint32_t>(lastOffsetMs)}) +
           Words({static_cast<std::uint32_t>(live.size())}) + Words(live) + Counted(bytes);
}

// The text starts at byte 12, after the tag, the version 2 and the text's length. The sequencer
// part carries a length of its own, and width and height are the last eight bytes. Tests that cut
// a chunk short or skip its text depend on these distances.
std::string Chunk(const std::string& text, const std::string& sequencer = SequencerChunk(),
                  std::uint32_t width = 0, std::uint32_t height = 0) {
    return "PSVK" + Words({2}) + Counted(text) + Counted(sequencer) + Words({width, height});
}

// Renders 48000 frames, so only steps 0 to 7 can be heard. Each call makes a new player and starts
// its transport, so two calls on equal instances can be compared sample for sample.
std::vector<float> PlayHalfABar(host::PluginInstance& instance) {
    host::Player player{instance};
    player.SetTransport({.playing = true});
    return player.Render(8 * kFramesPerStep).front().left;
}

/// The length of the audio when it is silent.
double Onset(const std::vector<float>& audio) {
    const auto first = std::ranges::find_if(audio, [](float sample) { return sample != 0; });
    return static_cast<double>(first - audio.begin());
}

/// Moves a few bytes at a time, and holds no more than `capacity`.
class TricklingStream : public MemoryStream {
public:
    explicit TricklingStream(TSize capacity) : capacity_{capacity} {}

    tresult PLUGIN_API read(void* buffer, int32 count, int32* done) override {
        // At most seven bytes come back however many were asked for, so a reader has to go by
        // `done` and ask again. Seven is no multiple of four, so 32-bit fields get split between
        // reads.
        return MemoryStream::read(buffer, std::min(count, 7), done);
    }
    tresult PLUGIN_API write(void* buffer, int32 count, int32* done) override {
        // Room is counted from the stream's size and not from its position, which fits a stream
        // that is written once from front to back. With a capacity of 20 the writes move 7, 7 and
        // 6 bytes, and after that none.
        const auto room = static_cast<int32>(capacity_ - getSize());
        return MemoryStream::write(buffer, std::min({count, 7, room}), done);
    }

private:
    TSize capacity_;
};

/// Renders whole blocks on a thread of its own, as a host's audio thread does, until it goes,
/// with a pause after each.
class AudioThread {
public:
    // The thread uses the player by reference until the destructor has joined it, so the player
    // has to be declared before this object and outlive it.
    explicit AudioThread(host::Player& player, std::chrono::microseconds pause = {})
        : thread_{[this, &player, pause] {
              while (!stop_) {
                  player.Render(player.BlockFrames());
                  ++blocks_;
                  std::this_thread::sleep_for(pause);
              }
          }} {}
    // The block under way is finished before the join returns. After that the player belongs to
    // the calling thread alone again.
    ~AudioThread() {
        stop_ = true;
        thread_.join();
    }
    // The thread's lambda holds `this`, so the object must stay where it was built.
    // `std::optional` therefore has to construct it in place.
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    /// Until `count` more blocks have been rendered.
    void Await(int count) const {
        for (const int start = blocks_; blocks_ < start + count;) {
            std::this_thread::yield();
        }
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> blocks_{0};
    std::thread thread_;  // Last, so that it starts after the counters.
};

TEST(State, TheFirstNoteAfterLoadingPlaysTheStoredSample) {
    PluginRig rig;
    rig.instance.LoadDocument(SongText(0));
    host::Player player{rig.instance};
    player.NoteOn(0, 60);
    const auto audio = player.Render(1024).front();
    // 0.5 times cos 45 degrees is 0.353553. Checking frame 0, frame 479 and the zero at frame 480
    // shows that the note starts at once, lasts exactly the stored length and plays note 60 at the
    // sample's own speed.
    EXPECT_NEAR(audio.left[0], 0.353553, 1e-6);
    EXPECT_NEAR(audio.right[kSampleFrames - 1], 0.353553, 1e-6);
    EXPECT_EQ(audio.left[kSampleFrames], 0);
}

TEST(State, AHostThatSendsTheParametersBackKeepsTheStoredSound) {
    PresetDocument preset = MakeInitialPreset();
    SlotPreset& slot = preset.slots[0];
    slot.sample_data = EncodeWav16(std::vector<std::int16_t>(kSampleFrames, 16384), 48000);
    slot.sample_length_smpl = slot.sample_end_smpl = kSampleFrames;
    // Level and pan both differ from what a new preset sounds like, so a parameter that came back
    // with a default or a rounded value would change the output.
    slot.output_level = 40;
    slot.output_pan = 0;
    const std::string text = BuildDocumentJson(preset, "", nullptr, std::nullopt, false);

    const auto playNote = [&](bool sendParametersBack) {
        PluginRig rig;
        rig.instance.LoadDocument(text);
        host::Player player{rig.instance};
        Vst::IEditController& controller = rig.instance.Controller();
        // The flag is part of the loop's condition, so without it the loop does not run at all and
        // the note plays from the loaded document alone.
        for (int index = 0; sendParametersBack && index < controller.getParameterCount(); ++index) {
            Vst::ParameterInfo info{};
            controller.getParameterInfo(index, info);
            if (info.flags & Vst::ParameterInfo::kCanAutomate) {
                player.SetParameter(info.id, controller.getParamNormalized(info.id));
            }
        }
        player.NoteOn(0, 60);
        return player.Render(1024).front();
    };
    const auto stored = playNote(false);
    // Hard left, and well below the full level's 0.5 / sqrt(2) in the middle.
    EXPECT_EQ(stored.right[100], 0);
    EXPECT_GT(stored.left[100], 0);
    EXPECT_LT(stored.left[100], 0.3);
    // Compares both channels of all 1024 frames exactly: a value sent back must not even shift the
    // last bit of a gain.
    EXPECT_TRUE(playNote(true) == stored);
}

TEST(State, ANewInstanceSoundsTheSameAndDisturbsNoOther) {
    PluginRig rig;
    host::PluginInstance copy{BuiltBundle()};
    host::PluginInstance other{BuiltBundle()};
    rig.instance.LoadDocument(SongText(2));
    const std::string saved = rig.instance.GetState();
    copy.SetState(saved);
    // Loaded after the copy was restored and before anything plays, so state shared between
    // instances would move the onsets below from step 2 to step 5.
    other.LoadDocument(SongText(5));

    const auto audio = PlayHalfABar(rig.instance);
    EXPECT_NEAR(Onset(audio), 2 * kFramesPerStep, 1);
    EXPECT_TRUE(PlayHalfABar(copy) == audio);
    // Asked after the copy has played, so playing must leave the saved bytes alone as well.
    EXPECT_TRUE(copy.GetState() == saved);
    EXPECT_NEAR(Onset(PlayHalfABar(other)), 5 * kFramesPerStep, 1);
}

TEST(State, ALateTrackBeginsAtItsOffsetWhereverThePlayStarts) {
    constexpr int kOffsetMs = 100;
    SequencerDocument sequencer = PatternOn(0);
    // With a 100 ms offset, 4800 frames, the late track's own position at a bar line still lies
    // inside step 15, which spans 6000 frames. A note on that step would be heard ahead of the
    // expected onset if a start in the middle of a step sounded it.
    sequencer.tracks[0].patterns[0][Lane::Gate].stepValues[15] = 1;
    sequencer.tracks[0].midiOutOffsetMs = kOffsetMs;
    PluginRig rig;
    // The engine plays the offsets of the chunk's sequencer state.
    rig.instance.SetState(Chunk(SongText(sequencer), SequencerChunk({}, "", 0, 1, kOffsetMs)));
    host::Player player{rig.instance};
    // 100 ms x 0.001 x 48000 Hz gives 4800 frames, the same for both starts, because 8 quarters
    // are exactly two bars and step 0 falls on the start position.
    const double lateFrames = kOffsetMs * 0.001 * player.SampleRateHz();
    // From the start, and after a jump to the third bar.
    for (const double start : {0.0, 8.0}) {
        player.SetTransport({.playing = true, .positionQuarters = start});
        EXPECT_NEAR(Onset(player.Render(8 * kFramesPerStep).front().left), lateFrames, 1)
            << "from " << start;
    }
}

TEST(State, AStoredLivePatternWinsUnlessItIsUnusable) {
    PluginRig rig;
    PatternRecord live = CompileLiveRecord(PatternOn(3));
    // The text says step 1 and the live record says step 3, so the onset tells which of them
    // plays: 6000 or 18000 frames. The free bytes, the offset and the window size have values of
    // their own to show that they come back unchanged.
    const std::string chunk = Chunk(SongText(1), SequencerChunk(live, "kept", -20), 900, 754);
    rig.instance.SetState(chunk);
    EXPECT_NEAR(Onset(PlayHalfABar(rig.instance)), 3 * kFramesPerStep, 1);
    EXPECT_TRUE(rig.instance.GetState() == chunk);

    // One word short, the record no longer has the length of a compiled pattern. It is dropped as
    // a whole and the text's step 1 plays, without the rest of the chunk being refused.
    live.pop_back();
    rig.instance.SetState(Chunk(SongText(1), SequencerChunk(live)));
    EXPECT_NEAR(Onset(PlayHalfABar(rig.instance)), kFramesPerStep, 1);
}

/// The first frames of a note of slot 1 at full velocity: its constant, centred, times its level.
float NoteLevel(host::PluginInstance& instance) {
    host::Player player{instance};
    player.NoteOn(0, 60);
    // Frame 100 lies well inside the 480-frame sample, so it reads the constant and not the
    // silence after it.
    return player.Render(512).front().left[100];
}

TEST(State, WhatTheHostChangedWithoutAnEditorIsSavedAndPlayedByANewInstance) {
    constexpr auto kLevel = SlotParamId(0, SlotTarget::Level);
    constexpr int kLearnedController = 20;
    constexpr double kCentredHalf = 0.5 * 0.70710678;  // 16384 / 32768, times cos 45 degrees
    struct Case {
        const char* how;
        std::function<void(host::Player&)> change;
        int level;  // 0..100, the gain in percent
    };
    const Case cases[] = {
        {"automation", [&](host::Player& player) { player.SetParameter(kLevel, 0.2); }, 20},
        // (100 x 32 + 63) / 127, rounded down.
        {"a learned controller",
         [&](host::Player& player) { player.SendController(0, kLearnedController, 32); }, 25},
    };
    const PrivateStorage storage;
    MidiMappingTable table{};
    table[ToIndex(SlotTarget::Level)] = kLearnedController;
    // The table is saved before any instance is built, so each one can find controller 20 already
    // assigned to the level.
    ASSERT_TRUE(SaveMidiMappings(table));

    for (const Case& c : cases) {
        host::PluginInstance instance{BuiltBundle()};
        instance.LoadDocument(SongText(0));
        {
            host::Player player{instance};
            c.change(player);
            player.Render(512);
        }
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(instance.GetState());
        // Automation at 0.2 gives 0.353553 x 0.2 = 0.0707. Controller value 32 gives 3263 / 127 =
        // 25.69, cut to 25, and so 0.0884.
        EXPECT_NEAR(NoteLevel(copy), kCentredHalf * c.level / 100, 1e-5) << c.how;
        EXPECT_DOUBLE_EQ(copy.Controller().getParamNormalized(kLevel), c.level / 100.0) << c.how;
        EXPECT_TRUE(copy.GetState() == instance.GetState()) << c.how;
    }
}

TEST(State, ASceneThatTheHostLaunchedIsSavedOnceItPlaysAndNotWhenTheStopCancelledIt) {
    constexpr int kLaterStep = 5;
    struct Case {
        const char* then;
        int launchResolution;  // 16 launches on the next sixteenth, 1 at the bar's end
        bool stops;
        int scene;
    };
    const Case cases[] = {
        {"the launch plays", 16, false, 1},
        {"the transport stops before the launch", 1, true, 0},
    };
    for (const Case& c : cases) {
        SequencerDocument sequencer = PatternOn(0);
        sequencer.tracks[0].patterns[1][Lane::Gate].stepValues[kLaterStep] = 1;
        // Pattern numbers in a scene count from 1 while the array counts from 0: the first scene
        // plays `patterns[0]` with its step 0, the second `patterns[1]` with its step 5.
        sequencer.chordPresets[0].patterns[0] = 1;
        sequencer.chordPresets[1].patterns[0] = 2;
        sequencer.sceneLaunchResolution = c.launchResolution;
        PluginRig rig;
        rig.instance.LoadDocument(SongText(sequencer));
        {
            host::Player player{rig.instance};
            player.SetTransport({.playing = true});
            player.Render(2 * kFramesPerStep);
            player.SetParameter(kSceneParamId, 1.0 / 7);  // the second of eight
            // The launch is asked for at step 2 and rendering goes on to step 6. A resolution of
            // 16 has launched by then, while a resolution of 1 still waits for step 16.
            player.Render(4 * kFramesPerStep);
            if (c.stops) {
                player.SetTransport({.playing = false});
                // A whole bar with the transport stopped goes past the time when the launch was
                // due, so a launch that was only postponed would still show up.
                player.Render(16 * kFramesPerStep);
            }
        }
        const double onset = c.scene == 1 ? kLaterStep * kFramesPerStep : 0;
        // The instance itself plays that scene when it starts again, and so does its copy.
        if (c.stops) {
            // Plays before the state is saved, so a cancelled launch that came back on the next
            // start would reach the save below too.
            EXPECT_EQ(Onset(PlayHalfABar(rig.instance)), onset) << c.then;
        }
        const std::string saved = rig.instance.GetState();
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(saved);
        EXPECT_NEAR(Onset(PlayHalfABar(copy)), onset, 1) << c.then;
        EXPECT_DOUBLE_EQ(copy.Controller().getParamNormalized(kSceneParamId), c.scene / 7.0)
            << c.then;
        // The document text lies in the chunk as plain text, so a search of the raw bytes finds
        // the scene. The match depends on the exact spacing after the colon.
        EXPECT_EQ(saved.find(R"("current_scene_index": 1)") != std::string::npos, c.scene == 1)
            << c.then;
    }
}

/// Track 1 plays step 0 of each bar, and step 5 once the second scene is launched at the bar's end.
SequencerDocument WithASecondScene() {
    SequencerDocument sequencer = PatternOn(0);
    sequencer.tracks[0].patterns[1][Lane::Gate].stepValues[5] = 1;
    sequencer.chordPresets[0].patterns[0] = 1;
    sequencer.chordPresets[1].patterns[0] = 2;
    sequencer.sceneLaunchResolution = 1;
    return sequencer;
}

TEST(State, ASceneLaunchThatWaitsWhenTheHostRestoresAnotherSongNeitherPlaysNorIsSaved) {
    constexpr int kOwnStep = 3;
    const std::string restoredText = SongText(kOwnStep);
    PluginRig rig;
    rig.instance.LoadDocument(SongText(WithASecondScene()));
    host::Player player{rig.instance};
    player.SetTransport({.playing = true});
    player.Render(2 * kFramesPerStep);
    player.SetParameter(kSceneParamId, 1.0 / 7);  // the second of eight
    player.Render(4 * kFramesPerStep);
    // The transport keeps running through the restore, so the launch asked for in the old song is
    // still pending at step 6 of the bar.
    rig.instance.LoadDocument(restoredText);
    const std::string restored = rig.instance.GetState();
    // Six steps before the restore and ten after it make one bar, so the next render covers the
    // second bar from its start. Step 3 alone must be heard there, neither 0 nor 5 of the replaced
    // song.
    player.Render(10 * kFramesPerStep);  // past the bar's end, where the launch was due

    EXPECT_EQ(StepsIn(player.Render(16 * kFramesPerStep).front().left, 0, 16),
              std::vector{kOwnStep});
    const std::string saved = rig.instance.GetState();
    EXPECT_TRUE(DocumentTextOf(saved) == restoredText);
    EXPECT_TRUE(saved == restored);
    EXPECT_DOUBLE_EQ(rig.instance.Controller().getParamNormalized(kSceneParamId), 0.0);
}

/// Under the thread sanitizer too.
TEST(StateThreads, SavesWhileAutomationPlaysOnTheAudioThreadKeepTheLastValue) {
    constexpr auto kLevel = SlotParamId(0, SlotTarget::Level);
    constexpr int kSaves = 50;
    PluginRig rig;
    rig.instance.LoadDocument(SongText(0));
    host::Player player{rig.instance};
    // Held in an optional so that the thread can be ended in the middle of the test, and declared
    // after the player that it renders with.
    std::optional<AudioThread> audio{std::in_place, player};
    for (int save = 0; save < kSaves; ++save) {
        // Alternating values make each round a real change, so the saves run against parameters
        // that are still on their way to the engine.
        player.SetParameter(kLevel, save % 2 == 0 ? 0.3 : 0.6);
        static_cast<void>(rig.instance.GetState());
    }
    // The last value differs from both alternating ones, so a save that kept an older value cannot
    // pass by chance.
    player.SetParameter(kLevel, 0.2);
    // Two blocks, because the first may have begun before the value was set.
    audio->Await(2);
    const std::string saved = rig.instance.GetState();
    audio.reset();

    host::PluginInstance copy{BuiltBundle()};
    copy.SetState(saved);
    EXPECT_DOUBLE_EQ(copy.Controller().getParamNormalized(kLevel), 0.2);
}

/// Slot 1 holds a constant at half of full scale, at this level.
std::string SlotOneAtLevel(int level) {
    PresetDocument preset = MakeInitialPreset();
    SlotPreset& slot = preset.slots[0];
    slot.sample_data = EncodeWav16(std::vector<std::int16_t>(kSampleFrames, 16384), 48000);
    slot.sample_length_smpl = slot.sample_end_smpl = kSampleFrames;
    slot.output_level = level;
    return BuildDocumentJson(preset, "", nullptr, std::nullopt, false);
}

constexpr double kCentredHalf = 0.5 * 0.70710678;  // 16384 / 32768, times cos 45 degrees

/// The left channel of a note of slot 1, once it has begun.
float NoteLevel(host::Player& player) {
    player.NoteOn(0, 60);
    const float level = player.Render(512).front().left[100];
    (void)player.Render(kSampleFrames);
    return level;
}

TEST(State, ARestoredSongStandsOverWhatAutomationSetJustBefore) {
    constexpr auto kLevel = SlotParamId(0, SlotTarget::Level);
    const std::string restored = SlotOneAtLevel(60);

    PluginRig rig;
    rig.instance.LoadDocument(SongText(0));
    host::Player player{rig.instance};
    player.SetParameter(kLevel, 0.2);  // 0..100
    (void)player.Render(512);
    // A moment later, long before a parameter block would undo that level.
    rig.instance.LoadDocument(restored);
    // The level is 60 percent of 0.353553, which is 0.2121. Had the automated 20 percent survived,
    // it would be 0.0707.
    EXPECT_NEAR(NoteLevel(player), kCentredHalf * 0.6, 1e-5);
    const std::string saved = rig.instance.GetState();
    const auto savedText = ReadDocumentText(AsBytes(saved));
    ASSERT_TRUE(savedText);
    EXPECT_TRUE(AsText(*savedText) == restored) << "saved as restored, byte for byte";

    // What the host sends after the restore counts, in the first block as in any other, and so
    // does the value that it sent before the restore, which the engine then still had.
    for (const char* when : {"a new value", "the value sent before the restore"}) {
        SCOPED_TRACE(when);
        // This song has the full level. In the second round the engine still has 0.3 from the
        // first, so a value dropped for being the same as before would sound at 0.3536 and not at
        // 0.1061.
        rig.instance.LoadDocument(SongText(0));
        player.SetParameter(kLevel, 0.3);
        EXPECT_NEAR(NoteLevel(player), kCentredHalf * 0.3, 1e-5);
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(rig.instance.GetState());
        host::Player copyPlayer{copy};
        EXPECT_NEAR(NoteLevel(copyPlayer), kCentredHalf * 0.3, 1e-5) << "as the save holds it";
    }
}

TEST(State, AValueSetAgainJustBeforeARestoreDoesNotOutlastIt) {
    constexpr int kLevelController = 20;
    const PrivateStorage storage;
    MidiMappingTable table{};
    table[ToIndex(SlotTarget::Level)] = kLevelController;
    ASSERT_TRUE(SaveMidiMappings(table));
    const std::string restored = SlotOneAtLevel(80);
    // Each sets the level of 20 that slot 1 has already: 0.2 of 0..100, and 25 of 0..127.
    const std::pair<const char*, std::function<void(host::Player&)>> repeats[] = {
        {"automation",
         [](host::Player& player) { player.SetParameter(SlotParamId(0, SlotTarget::Level), 0.2); }},
        {"a learned controller",
         [](host::Player& player) { player.SendController(0, kLevelController, 25); }},
    };
    for (const auto& [what, repeat] : repeats) {
        // With two restores no block is rendered between them, so the second replaces a song that
        // the engine may not have played yet.
        for (const int restores : {1, 2}) {
            SCOPED_TRACE(testing::Message() << what << ", restores " << restores);
            host::PluginInstance instance{BuiltBundle()};
            instance.LoadDocument(SlotOneAtLevel(20));
            host::Player player{instance};
            (void)player.Render(512);  // Level 20 is in place before the value comes again.
            repeat(player);
            (void)player.Render(512);
            for (int restore = 0; restore < restores; ++restore) {
                instance.LoadDocument(restored);
            }
            // Saved before the next block is rendered and compared again after the note, so a late
            // value from the engine cannot slip into the second save.
            const std::string saved = instance.GetState();
            EXPECT_NEAR(NoteLevel(player), kCentredHalf * 0.8, 1e-5);
            const auto savedText = ReadDocumentText(AsBytes(saved));
            ASSERT_TRUE(savedText);
            EXPECT_TRUE(AsText(*savedText) == restored) << "saved as restored, byte for byte";
            EXPECT_TRUE(instance.GetState() == saved) << "and so after the next block";
        }
    }
}

/// Under the thread sanitizer too.
TEST(StateThreads, ASceneLaunchThatPlaysDuringARestoreIsNotSavedWithTheRestoredSong) {
    constexpr int kRestores = 24;
    // A bar has 96000 frames, or 187.5 blocks of 512. The division gives 187, and the one added
    // makes it cover the whole bar.
    constexpr int kBlocksInABar = 16 * kFramesPerStep / 512 + 1;
    const std::string launchingText = SongText(WithASecondScene());
    const std::string restoredText = SongText(3);
    PluginRig rig;
    host::Player player{rig.instance};
    player.SetTransport({.playing = true});
    // As a host waits for its device between blocks, which makes a restore last a few.
    const AudioThread audio{player, 20us};
    // The restore comes before the launch at the bar's end, or during it.
    for (int restore = 0; restore < kRestores; ++restore) {
        rig.instance.LoadDocument(launchingText);
        player.SetParameter(kSceneParamId, 1.0 / 7);
        // Waits 1 to 24 blocks, so each round leaves a different gap between asking for the launch
        // and restoring.
        audio.Await(1 + restore);
        rig.instance.LoadDocument(restoredText);
        // After at least a bar any launch left over from the first song would have come due, so
        // the save would show it.
        audio.Await(kBlocksInABar);
        EXPECT_TRUE(DocumentTextOf(rig.instance.GetState()) == restoredText)
            << "restore " << restore;
    }
}

/// Slot k, counted from 0, holds a constant at k + 1 times `unit`, on the 16-bit scale.
std::string SongWithSixSamples(int unit) {
    PresetDocument preset = MakeInitialPreset();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotPreset& record = preset.slots[slot];
        const auto value = static_cast<std::int16_t>(unit * (slot + 1));
        record.sample_data = EncodeWav16(std::vector<std::int16_t>(kSampleFrames, value), 48000);
        record.sample_length_smpl = record.sample_end_smpl = kSampleFrames;
    }
    return BuildDocumentJson(preset, "", nullptr, std::nullopt, false);
}

TEST(State, ASampleThatCannotBeReadLeavesItsSlotSilentAndTheOthersPlayTheRestoredOnes) {
    constexpr int kUnit = 1024;
    constexpr double kCentre = 0.70710678;  // cos 45 degrees
    // Not base64, and base64 of a file that is no WAV.
    for (const std::string_view unreadable : {"UklGR!!!", "UklGRg=="}) {
        PluginRig rig;
        // The song before is four times as loud. The third slot should give 3 x 1024 / 32768 x
        // 0.7071 = 0.0663, and a sample left over from before would give 0.2652.
        rig.instance.LoadDocument(SongWithSixSamples(4 * kUnit));
        const std::string restoredText = WithSampleText(SongWithSixSamples(kUnit), 1, unreadable);
        rig.instance.LoadDocument(restoredText);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const double level = slot == 1 ? 0.0 : kUnit * (slot + 1) / 32768.0 * kCentre;
            host::Player player{rig.instance};
            player.NoteOn(slot, 60);
            EXPECT_NEAR(player.Render(512).front().left[100], level, 1e-6)
                << unreadable << ", slot " << slot + 1;
        }
        // The unreadable sample text is saved as it came, so silence in the slot does not cost the
        // song its data.
        EXPECT_TRUE(DocumentTextOf(rig.instance.GetState()) == restoredText) << unreadable;
    }
}

/// A state chunk without its document text.
std::string AfterTheText(const std::string& chunk) {
    return chunk.substr(DocumentTextOf(chunk).size() + 12);
}

TEST(State, ASongWhoseSamplerCannotBeReadLeavesNothingOfTheSongBeforeAndSavesWhatItPlays) {
    const std::string texts[] = {R"({"use_sequencer": false})", "not JSON",
                                 R"({"kuv_sample": {"version": "v9", "slots": []}})",
                                 R"({"kuv_sample": 5, "kuv_steps": 5})"};
    const SequencerDocument newSequencer = MakeDefaultSequencerDocument();
    const std::string newSong =
        BuildDocumentJson(MakeInitialPreset(), "", &newSequencer, std::nullopt, true);
    const auto restoreAfterAnother = [](host::PluginInstance& instance, const std::string& text) {
        // A live pattern, and then six loud slots.
        instance.LoadDocument(SongText(2));
        instance.LoadDocument(SongWithSixSamples(1024));
        instance.LoadDocument(text);
        return instance.GetState();
    };
    host::PluginInstance renewed{BuiltBundle()};
    // A valid new song after the same history gives the reference, so the comparison covers the
    // sequencer's part without spelling out its bytes.
    const std::string savedNew = restoreAfterAnother(renewed, newSong);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        PluginRig rig;
        const std::string saved = restoreAfterAnother(rig.instance, text);
        EXPECT_TRUE(AfterTheText(saved) == AfterTheText(savedNew))
            << "the sequencer's state of a new song";
        host::PluginInstance copy{BuiltBundle()};
        copy.SetState(saved);
        // The first instance shows that the earlier samples are gone. The copy has never held
        // them, so sound there could only come from the save.
        for (host::PluginInstance* instance : {&rig.instance, &copy}) {
            for (int slot = 0; slot < kSlotCount; ++slot) {
                host::Player player{*instance};
                player.NoteOn(slot, 60);
                const auto audio = player.Render(512).front().left;
                EXPECT_TRUE(std::ranges::all_of(audio, [](float x) { return x == 0; }))
                    << (instance == &copy ? "the copy, " : "") << "slot " << slot + 1;
            }
        }
    }
}

TEST(StateThreads, ASaveDuringARestoreHoldsOneSongWithItsOwnSizeAndSequencer) {
    constexpr int kRestores = 200;
    // The songs differ in text, track offset and window size, so a save that took any one of these
    // from the other song equals neither reference.
    const std::string first = Chunk(SongText(1), SequencerChunk({}, "", 10), 900, 700);
    const std::string second = Chunk(SongText(3), SequencerChunk({}, "", 30), 1100, 800);
    PluginRig rig;
    // What a save of each holds, when nothing happens meanwhile.
    std::array<std::string, 2> whole;
    for (const int song : {0, 1}) {
        rig.instance.SetState(song ? second : first);
        // The references are the instance's own saves and not the chunks given to it. The second
        // song stays loaded, so the saving thread finds a complete song from its first round on.
        whole[song] = rig.instance.GetState();
    }
    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    std::thread host{[&] {
        while (!stop) {
            const std::string saved = rig.instance.GetState();
            // Counts in an atomic and leaves the expectation to the test's thread, after the join.
            mixed += saved != whole[0] && saved != whole[1];
        }
    }};
    for (int restore = 0; restore < kRestores; ++restore) {
        rig.instance.SetState(restore % 2 ? first : second);
    }
    stop = true;
    host.join();
    EXPECT_EQ(mixed, 0) << "saves that mixed two songs";
}

TEST(State, ASettingThatEndsAsStoredLeavesTheTextByteForByte) {
    constexpr auto kLevel = SlotParamId(0, SlotTarget::Level);
    PluginRig rig;
    rig.instance.LoadDocument(SongText(0));
    const std::string stored = rig.instance.GetState();
    host::Player player{rig.instance};
    // As a host that sends every parameter back after a restore, and a lane of automation that
    // comes back to where it began.
    Vst::IEditController& controller = rig.instance.Controller();
    for (int index = 0; index < controller.getParameterCount(); ++index) {
        Vst::ParameterInfo info{};
        controller.getParameterInfo(index, info);
        if (info.flags & Vst::ParameterInfo::kCanAutomate) {
            player.SetParameter(info.id, controller.getParamNormalized(info.id));
        }
    }
    player.Render(512);
    player.SetParameter(kLevel, 0.3);
    // A block after each value makes the engine really take 0.3 before it returns to 1.0. Without
    // it the two settings could meet in one block.
    player.Render(512);
    player.SetParameter(kLevel, 1.0);
    player.Render(512);
    EXPECT_TRUE(rig.instance.GetState() == stored);
}

TEST(State, AnAutomatedChangeLeavesATextThatThisVersionCannotWriteAsItCame) {
    constexpr auto kLevel = SlotParamId(0, SlotTarget::Level);
    constexpr std::string_view kVersion = R"("format_version": 1)";
    std::string newer = SongText(0);
    // Were the key not in the text, `find` would return `npos` and `replace` would throw, so the
    // test cannot go on with an unchanged song.
    newer.replace(newer.find(kVersion), kVersion.size(), R"("format_version": 2)");
    // A newer format, an unknown sampler version and JSON whose outer brace is never closed. In
    // each case the level of 0.3 must leave the saved bytes alone.
    const std::string cases[] = {newer, R"({"kuv_sample": {"version": "v9", "slots": []}})",
                                 R"({"kuv_sample": {"slots": [{"level": 50}]})"};
    for (const std::string& text : cases) {
        PluginRig rig;
        rig.instance.LoadDocument(text);
        const std::string stored = rig.instance.GetState();
        host::Player player{rig.instance};
        player.SetParameter(kLevel, 0.3);
        player.Render(512);
        EXPECT_TRUE(rig.instance.GetState() == stored) << text.substr(0, 60);
    }
}

TEST(State, WhatIsMissingOrMalformedKeepsItsValue) {
    const std::string oldSequencer = SequencerChunk({}, "old", 5);
    const std::string before = Chunk("old", oldSequencer, 800, 600);
    // The outcome when the text is usable but the sequencer part and the window size are not: each
    // of the three parts is taken or kept on its own.
    const std::string onlyTheText = Chunk("new", oldSequencer, 800, 600);
    std::vector<std::pair<std::string, std::string>> cases{
        {"XSVK" + Chunk("new").substr(4), before},
        {"PSVK" + Words({2, 0xFFFFFFFF}) + "new", before},
        {Chunk("new", SequencerChunk({}, "", 0, 0), 0, 754), onlyTheText},
        {Chunk("new", "1SVK" + Words({1, 0, 0, 0, 0, 0, 0, 0x40000000, 0})), onlyTheText},
        {Chunk("new", SequencerChunk({}, "", -300, 2)),
         Chunk("new", SequencerChunk({}, "", -200), 800, 600)}};
    const std::string whole = Chunk("new", SequencerChunk({}, "new"), 900, 700);
    // Cuts the 70-byte chunk at every length. Below 15 bytes the text is incomplete and nothing
    // changes. From 15 to 61 only the text is taken, and from 62 to 69 the sequencer too. At 66
    // the width is complete, but it is not used without its height.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        cases.emplace_back(whole.substr(0, size),
                           size < 15 ? before
                           : size < whole.size() - 8
                               ? onlyTheText
                               : Chunk("new", SequencerChunk({}, "new"), 800, 600));
    }

    PluginRig rig;
    // An instance that was given nothing saves a complete chunk with empty text, zero offsets and
    // a size of 0 by 0.
    EXPECT_EQ(rig.instance.GetState(), Chunk(""));
    for (const auto& [chunk, expected] : cases) {
        // Puts the known state back before each case, so that a kept value can only be this one
        // and not the result of the case before.
        rig.instance.SetState(before);
        rig.instance.SetState(chunk);
        EXPECT_EQ(rig.instance.GetState(), expected) << testing::PrintToString(chunk);
    }
}

TEST(State, ALocaleWithDecimalCommasChangesNeitherTheChunkNorTheSound) {
    PluginRig rig;
    rig.instance.SetState(Chunk(SongText(2), SequencerChunk({}, "1.5", -20), 900, 754));
    const std::string saved = rig.instance.GetState();
    const auto audio = PlayHalfABar(rig.instance);

    // Created after the reference save and audio, so only the copy restores, saves and plays with
    // decimal commas in force.
    const DecimalCommaLocale locale;
    host::PluginInstance copy{BuiltBundle()};
    copy.SetState(saved);
    EXPECT_TRUE(copy.GetState() == saved);
    EXPECT_TRUE(PlayHalfABar(copy) == audio);
}

TEST(State, ShortReadsAndWritesLoseNothingAndAFullStreamIsReported) {
    PluginRig rig;
    const std::string chunk = Chunk("some text", SequencerChunk({}, "bytes"), 900, 700);
    rig.instance.SetState(chunk);
    // The chunk has 78 bytes, so a stream of 20 fills up early and the save has to report failure,
    // not success with a part of the data.
    TricklingStream full{20};
    EXPECT_EQ(rig.instance.Component().getState(&full), kResultFalse);

    TricklingStream stream{1000};
    ASSERT_EQ(rig.instance.Component().getState(&stream), kResultOk);
    // Writing left the position at the end, and the restore reads from wherever the position is.
    stream.seek(0, IBStream::kIBSeekSet, nullptr);
    host::PluginInstance copy{BuiltBundle()};
    ASSERT_EQ(copy.Component().setState(&stream), kResultOk);
    EXPECT_EQ(copy.GetState(), chunk);
}

TEST(State, TheSavedLearnTableWorksWithoutAWindow) {
    const PrivateStorage storage;
    MidiMappingTable table{};
    table[ToIndex(SlotTarget::Level)] = 20;
    ASSERT_TRUE(SaveMidiMappings(table));
    host::PluginInstance instance{BuiltBundle()};
    instance.LoadDocument(SongText(0));

    host::Player player{instance};
    // The ends of the controller's range: 0 gives level 0, and (100 x 127 + 63) / 127 is cut to
    // 100, the full 0.353553.
    for (const int value : {0, 127}) {
        player.SendController(0, 20, value);
        // Half a second at 48 kHz gives the level ample time to arrive before the note is
        // measured.
        player.Render(24000);
        player.NoteOn(0, 60);
        EXPECT_NEAR(player.Render(512).front().left[100], value ? 0.353553 : 0.0, 1e-3);
    }
}

TEST(State, EitherHalfMayBeReleasedFirst) {
    PluginRig rig;
    rig.instance.ReleaseComponent();
    // The controller must still answer once the component is gone, so it cannot depend on the
    // component being alive.
    EXPECT_EQ(rig.instance.Controller().setParamNormalized(100000, 1.0), kResultOk);

    host::PluginInstance other{BuiltBundle()};
    // The other way round, the component has to load a song and play its step 1, at frame 6000,
    // with no controller left.
    other.ReleaseController();
    other.LoadDocument(SongText(1));
    EXPECT_NEAR(Onset(PlayHalfABar(other)), kFramesPerStep, 1);
}

}  // namespace
}  // namespace kuv::test
