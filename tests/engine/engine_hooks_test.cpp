/*
 * Drives the engine through its table of hooks and reads the results back through hooks or engine
 * members. The fixture fills the table for the engine that the rig owns. SequencerFrame runs the
 * sequencer alone for one frame, while StartTransport marks the host transport as playing for
 * blocks that go through the whole engine. Settings, text and patterns go in through setters;
 * reports, notes, notifications and takes come out through pop and take calls.
 */
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "document/combined_document.h"
#include "document/make_engine_hooks.h"
#include "document/played_settings.h"
#include "document/sequencer_writer.h"
#include "engine/audio_engine.h"
#include "engine/parameter_ids.h"
#include "engine/realtime_watch.h"
#include "engine/sequencer/scene_launch.h"
#include "engine/sequencer/sequencer_rig.h"
#include "support/engine_rig.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;

class Hooks : public testing::Test {
protected:
    Hooks() { MakeEngineHooks(hooks, engine); }

    // One frame of the sequencer at `position`, in three-four time.
    void SequencerFrame(double position) {
        engine->BlockEvents.Clear();
        engine->Sequencer.RunSequencerBlock({HostTransport::State::Running, 120.0, position, 3.0},
                                            EngineRig::kSampleRate, 1, engine->BlockEvents,
                                            engine->ChannelLaneMasks);
    }

    void StartTransport() {
        using Context = Steinberg::Vst::ProcessContext;
        // Tempo and musical position count in a VST 3 context only if these flags are set. The
        // position itself is left to the test.
        rig.context.state =
            Context::kPlaying | Context::kProjectTimeMusicValid | Context::kTempoValid;
        rig.context.tempo = 120.0;
    }

    // The order of these members matters: the engine pointer is taken from the rig, so the rig has
    // to be built first.
    EngineRig rig{Signal(8000, 0.5F)};
    AudioEngine* engine = rig.engine.get();
    EngineHooks hooks;
};

TEST_F(Hooks, NoHookIsMissing) {
    // The cast compiles only if the table has the size of 60 pointers, so adding a hook fails here
    // until the count is changed.
    EXPECT_THAT((std::bit_cast<std::array<std::uintptr_t, 60>>(hooks)),
                testing::Each(testing::Ne(0u)));
}

TEST_F(Hooks, BadArgumentsGetNeutralAnswers) {
    hooks.loadSample(engine, 0, nullptr, 10, 44100.0);
    hooks.setSlotParams(engine, nullptr, 248);
    hooks.setMidiMappings(engine, nullptr, 27);
    hooks.setLivePattern(engine, nullptr, 11112);
    hooks.setTrackOffsets(engine, nullptr, 6);
    hooks.loadStepsJson(engine, "{", -1);
    hooks.loadStepsJson(engine, "{", 1);
    hooks.reportScene(engine, 1);
    EXPECT_EQ(engine->LastHostScene, -1);
    EXPECT_FALSE(hooks.padNoteOn(engine, 6, 60));
    EXPECT_FALSE(hooks.startRecording(engine, -1));
    EXPECT_EQ(hooks.liveModulation(engine, 0xFFFFFFFF, 1), 0);
    EXPECT_EQ(hooks.trackStep(engine, 6), -1);
    EXPECT_EQ(hooks.trackValueB(engine, 6), 0u);
    EXPECT_EQ(hooks.popParamChange(engine), kNothingAvailable);
    EXPECT_EQ(hooks.takeRecording(engine), kNothingAvailable);
    EXPECT_EQ(hooks.popNotification(engine, nullptr), kNothingAvailable);
}

TEST_F(Hooks, TheDocumentAndATakeAreCopiedAsFarAsTheyFit) {
    const std::array<std::uint8_t, 3> text{1, 2, 3};
    std::array<std::uint8_t, 3> bytes{};
    hooks.setStateBlob(engine, text.data(), 3);
    EXPECT_EQ(hooks.stateBlobSize(engine), 3u);
    // The result is the number of bytes copied, here the room of 2 rather than the 3 stored.
    EXPECT_EQ(hooks.copyStateBlob(engine, bytes.data(), 2), 2);
    EXPECT_THAT(bytes, ElementsAre(1, 2, 0));
    hooks.setStateBlob(engine, nullptr, 3);
    EXPECT_EQ(hooks.stateBlobSize(engine), 0u);

    std::array<std::int16_t, 3> samples{};
    engine->Sampler.Takes().Publish(std::make_unique<TakeRecord>(TakeRecord{4, {16, -32}}));
    // This is the take's first field, not its length: copying yields two samples. After the
    // release the length reads 0.
    EXPECT_EQ(hooks.takeRecording(engine), 4u);
    EXPECT_EQ(hooks.copyRecording(engine, samples.data(), -1), 0);
    EXPECT_EQ(hooks.copyRecording(engine, samples.data(), 3), 2);
    EXPECT_THAT(samples, ElementsAre(16, -32, 0));
    hooks.releaseRecording(engine);
    EXPECT_EQ(hooks.recordingLength(engine), 0);
}

TEST_F(Hooks, AChangeThatTheEditorHadNotReadWhenItHandedBackItsTextIsStillSaved) {
    constexpr auto kLevel = SlotParamId(0, SlotTarget::Level);
    const auto textAtLevel = [](int level) {
        PresetDocument preset = MakeInitialPreset();
        preset.slots[0].output_level = level;
        return BuildDocumentJson(preset, "", nullptr, std::nullopt, true);
    };
    // Plays the part of the host's save: pending setting changes are taken up first, then the
    // level is read from the stored text. The lock covers both steps.
    const auto storedLevel = [&] {
        const std::scoped_lock lock{engine->DocumentMutex};
        TakeUpSettingChanges(*engine);
        PresetDocument preset;
        static_cast<void>(
            CombinedDocument{AsText(engine->DocumentBlob)}.ReadSamplerSection(preset));
        return preset.slots[0].output_level;
    };

    // The closing editor reads the reports, builds its text meanwhile automation moves on, and
    // hands the text back; then the host saves.
    rig.Automate(kLevel, 0.3);  // 0..100
    rig.Render(64);
    while (hooks.popParamChange(engine) != kNothingAvailable) {
    }
    // This change stays unread, unlike the one to 30 before it, so 20 has to win over the 30 in
    // the text handed back next.
    rig.Automate(kLevel, 0.2);
    rig.Render(64);
    const std::string text = textAtLevel(30);
    hooks.setStateBlob(engine, reinterpret_cast<const std::uint8_t*>(text.data()),
                       static_cast<std::int32_t>(text.size()));
    EXPECT_EQ(storedLevel(), 20);

    // What was read is in the text, and an edit made after reading it is not undone.
    rig.Automate(kLevel, 0.4);
    rig.Render(64);
    while (hooks.popParamChange(engine) != kNothingAvailable) {
    }
    const std::string edited = textAtLevel(70);
    hooks.setStateBlob(engine, reinterpret_cast<const std::uint8_t*>(edited.data()),
                       static_cast<std::int32_t>(edited.size()));
    EXPECT_EQ(storedLevel(), 70);
}

TEST_F(Hooks, AMonitoredNoteWaitsForACallThatCanReceiveIt) {
    engine->MidiMonitor.Push({0x91, 60, 99, 2.5});
    std::array<std::uint8_t, 3> bytes{};
    double position = 0.0;
    // Without a place for the note number the call fails and leaves the note queued for the next
    // one.
    EXPECT_FALSE(hooks.popMidiInput(engine, &bytes[0], nullptr, &bytes[2]));
    EXPECT_TRUE(hooks.popMidiInputTimed(engine, &bytes[0], &bytes[1], &bytes[2], &position));
    EXPECT_THAT(bytes, ElementsAre(0x91, 60, 99));
    EXPECT_EQ(position, 2.5);
}

TEST_F(Hooks, ReadOutsFollowTheLivePattern) {
    const PatternRecord record = EncodePatternRecord(ScalePattern(60, 3));
    hooks.setTrackCount(engine, 2);
    hooks.setLivePattern(engine, record.data(), kPatternRecordWords);
    hooks.requestBarRestart(engine, 1);
    // Bars are 3 quarter notes long, so 4.5 lies halfway through the bar begun at 3.0. The 1.5
    // quarters since then are 6 steps of 0.25. The restart requested above is still pending at
    // this point.
    SequencerFrame(4.5);
    EXPECT_TRUE(hooks.isPlaying(engine));
    EXPECT_TRUE(hooks.barRestartPending(engine));
    EXPECT_EQ(hooks.songPosition(engine), 4.5);
    EXPECT_EQ(hooks.patternStart(engine), 3.0);
    EXPECT_EQ(hooks.barPhase(engine), 0.5);
    EXPECT_EQ(hooks.barLength(engine), 3.0);
    EXPECT_EQ(hooks.trackStep(engine, 1), 6);
    // The record carries three tracks, but the track count of 2 leaves index 2 without a step.
    EXPECT_EQ(hooks.trackStep(engine, 2), -1);
    EXPECT_EQ(hooks.trackValueA(engine, 1), 0u);
    EXPECT_EQ(hooks.trackValueB(engine, 1), 1u << 2);
}

TEST_F(Hooks, ScenesLoadedFromTextLaunchAndAreAnnounced) {
    SequencerDocument document = MakeDefaultSequencerDocument();
    document.currentSceneIndex = 2;
    document.sceneLaunchResolution = 4;
    const std::string text = SequencerDocumentToText(document);
    hooks.loadStepsJson(engine, text.data(), static_cast<std::int32_t>(text.size()));
    EXPECT_EQ(engine->LastHostScene, 2);

    // Queued before any frame has run, so its notification has no position and reports NaN.
    QueueSceneLaunch(*engine, 3);
    SequencerFrame(5.3);
    // Scene 8 raises no notification: the next one popped is for scene 1, at 6.0, the bar line
    // after 5.3.
    QueueSceneLaunch(*engine, 8);
    QueueSceneLaunch(*engine, 1);
    double position = 0.0;
    EXPECT_EQ(hooks.popNotification(engine, &position), 3u);
    EXPECT_TRUE(std::isnan(position));
    EXPECT_EQ(hooks.popNotification(engine, &position), 1u);
    EXPECT_EQ(position, 6.0);
}

TEST_F(Hooks, APatternSoundsThroughTheSamplerOnItsFrame) {
    PatternSnapshot pattern = ScalePattern(59);
    pattern.tracks[0].gateSteps = {0, 1};
    // The first step is silent, so the sound has to start one step in. The encoded record is a
    // temporary that ends with this statement, while the pattern plays later.
    hooks.setLivePattern(engine, EncodePatternRecord(pattern).data(), kPatternRecordWords);
    StartTransport();
    const Signal left = rig.Render(8000);
    const auto onset = std::ranges::find_if(left, [](float value) { return value != 0.0F; });
    EXPECT_NEAR(static_cast<int>(onset - left.begin()), SequencerRig::kStepFrames, 1);

    // A block without frames or transport context; playback must still be reported afterwards.
    Steinberg::Vst::ProcessData parameterFlush;
    engine->ProcessBlock(parameterFlush);
    EXPECT_TRUE(hooks.isPlaying(engine));
}

TEST_F(Hooks, LaunchesAndLivePatternsMakeNoBlockAllocateOrLock) {
    const PatternRecord record = EncodePatternRecord(ScalePattern(60, kMaxTracks));
    StartTransport();
    for (int block = 0; block < 8; ++block) {
        const double position = 0.5 * block;
        hooks.setLivePattern(engine, record.data(), kPatternRecordWords);
        // The position falls in the middle of the block about to be processed, which is half a
        // quarter note long.
        hooks.queueScene(engine, record.data(), kPatternRecordWords, position + 0.25);
        hooks.queueTrackPattern(engine, record.data(), kPatternRecordWords, position + 0.25, 1);
        hooks.requestBarRestart(engine, 1);
        hooks.injectMidi(engine, 0x90, 60, 100);
        ApplyPatternRecords(*engine, {{record, record}, 16, 0});
        // With scenes 0 to 7, 1/7 selects scene 1, which is then announced in each block.
        rig.Automate(kSceneParamId, 1.0 / 7);
        rig.context.projectTimeMusic = position;
        auto& data = rig.Prepare(SequencerRig::kQuarterFrames / 2);
        // The hooks above run outside the count; what may not allocate or lock is ProcessBlock.
        EXPECT_EQ(CountBlockingCalls([&] { engine->ProcessBlock(data); }), 0);
        EXPECT_EQ(hooks.popNotification(engine, nullptr), 1u);
    }
    // The last block starts at 0.5 * 7 = 3.5 quarters, which is step 14.
    EXPECT_EQ(hooks.trackStep(engine, 5), 14);
}

}  // namespace
}  // namespace kuv::test
