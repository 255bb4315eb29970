/*
 * Drives the whole engine through a simulated host and checks what the sampler plays, records and
 * reports. A test typically queues notes, controllers, automation or parameter edits on a rig and
 * then renders, since the effect shows in the block that follows. Constant samples turn the output
 * into a direct reading of gain or of the number of voices. Later tests watch the audio thread for
 * blocking calls and run the editor's side against it on a second thread.
 */
#include <cmath>
#include <map>
#include <thread>

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include "engine/parameter_ids.h"
#include "engine/realtime_watch.h"
#include "engine/sequencer/sequencer_rig.h"
#include "support/engine_rig.h"

namespace kuv::test {
namespace {

using Slot = SlotParamRecord;
// The square root of one half: the gain that a centred voice has on each of the two sides.
constexpr float kCentre = 0.70710677F;

/// The first two slots hold a constant and have no release, so the output counts their voices.
struct CountingRig : EngineRig {
    CountingRig() {
        for (const int slot : {0, 1}) {
            Load(slot, Signal(1000, 1.0F));
            Edit(
                [](Slot& s) {
                    // Without velocity scaling and with a loop, a voice adds the same amount
                    // however hard it is struck, and goes on past the 1000 loaded frames.
                    s.env_release = 0, s.vel_to_level = 0, s.loop_mode = LoopMode::Forward;
                },
                slot);
        }
    }
    // Renders four frames, so it also applies what was queued before and moves time on. Two voices
    // give 1.414 on one side, which divided by 0.707 is 2.
    long Voices() { return std::lround(Render(4).back() / kCentre); }

    // Empties the queue of reported changes. A later value replaces an earlier one of the same
    // target, and the slot is dropped, so it suits tests that change a single slot.
    std::map<SlotTarget, int> ReportedValues() {
        std::map<SlotTarget, int> values;
        while (const auto word = sampler.PopParamChange()) {
            values[UnpackParamChange(*word)->target] = UnpackParamChange(*word)->value;
        }
        return values;
    }
};

/// Runs the transport over a pattern whose first control lane turns the level down by 60.
void RunSequencer(EngineRig& rig) {
    PatternSnapshot pattern = ScalePattern(60);
    pattern.tracks[0].controlATarget = static_cast<int>(ControlTarget::Level);
    // Control steps are stored with a bias added, so this one reads back as a modulation of -60.
    pattern.tracks[0].ccASteps.fill(kControlStepBias - 60);
    rig.engine->Sequencer.SetLivePatternRecord(EncodePatternRecord(pattern));
    using Context = Steinberg::Vst::ProcessContext;
    // The context's tempo and musical time count for a VST 3 plug-in when their flags say they are
    // valid.
    rig.context.state = Context::kPlaying | Context::kTempoValid | Context::kProjectTimeMusicValid;
    rig.context.tempo = 120.0;
}

TEST(Sampler, AControlLaneModulatesItsChannelUntilNoLaneDrivesIt) {
    constexpr int kLevel = static_cast<int>(ControlTarget::Level);
    CountingRig rig;
    RunSequencer(rig);
    // A sixteenth lasts 6000 frames here and its note half of that, so frame 2400 is still within
    // the first note. Level 100 less 60 leaves a gain of 0.4.
    EXPECT_NEAR(rig.Render(2400).back(), 0.4F * kCentre, 1e-4);
    EXPECT_EQ(rig.sampler.LiveModulationOf(0, kLevel), -60);
    EXPECT_EQ(rig.sampler.LiveModulationOf(1, kLevel), 0);
    // With the sequencer off no lane drives the level, and one more block is enough to clear the
    // modulation.
    rig.engine->Sequencer.SetUseSequencer(false);
    rig.Render(1);
    EXPECT_EQ(rig.sampler.LiveModulationOf(0, kLevel), 0);
}

TEST(Sampler, ALearnedControllerAsksForItsSceneFromHalfWayUp) {
    EngineRig rig;
    LearnTable table{};
    table[ToIndex(SceneTarget(5))] = 20;
    rig.sampler.SetMidiMappings(table);
    // 63 is the highest value in the lower half of 0 to 127, and 64 the first in the upper half.
    rig.Controller(20, 63, 3);
    rig.Render(1);
    EXPECT_FALSE(rig.sampler.PopSceneCommand());
    rig.Controller(20, 64, 3);
    rig.Render(1);
    EXPECT_EQ(rig.sampler.PopSceneCommand(), 5);
    // The low byte 0x14 is controller 20 and the next one its channel, 3. The digit above them
    // reads 2 after the two messages sent here.
    EXPECT_EQ(rig.sampler.LastController(), 0x2'03'14U);
}

TEST(Sampler, NotesFindTheirSlotsByChannelOrKeyUnderMuteAndSolo) {
    CountingRig rig;
    rig.NoteOn(40, 0, 1);
    // By channel, note 40 reaches slot 1, whatever its key. Channel 9 leads to neither of the
    // loaded slots, so this note adds no voice.
    rig.NoteOn(61, 0, 9);
    EXPECT_EQ(rig.Voices(), 1);
    // One bit stands for one slot: 0b10 is slot 1 alone.
    EXPECT_EQ(rig.sampler.TakeActivityBits(), 0b10U);
    rig.Controller(kAllSoundOffController, 0, 1);
    EXPECT_EQ(rig.Voices(), 0);

    rig.table.mode = MappingMode::Key;
    // Keys now choose the slot, 60 the first and 61 the second, on any channel. The muted first
    // slot stays silent, which leaves one voice.
    rig.Edit([](Slot& s) { s.mute = true; });
    rig.NoteOn(60, 0, 9);
    rig.NoteOn(61, 0, 9);
    EXPECT_EQ(rig.Voices(), 1);
    rig.Edit([](Slot& s) { s.solo = true; });
    // Of the voice that still sounds and the two pads, two are heard: the soloed slot's pad is
    // one, since letting it go below takes the count to 1.
    rig.sampler.PadNoteOn(0, 60);
    rig.sampler.PadNoteOn(1, 60);
    EXPECT_EQ(rig.Voices(), 2);
    // A note-off from MIDI does not end a note that a pad holds, even on the same key; that takes
    // the pad's own release.
    rig.NoteOff(60);
    EXPECT_EQ(rig.Voices(), 2);
    rig.sampler.PadNoteOff(0, 60);
    EXPECT_EQ(rig.Voices(), 1);
}

TEST(Sampler, AClearedSlotIsSilentToNotesAndPadsThoughItsLastSampleIsStillThere) {
    CountingRig rig;
    rig.Edit([](Slot& s) { s = Slot{}; });  // What the editor sends for an empty slot.
    rig.NoteOn(60, 0, 0);
    rig.sampler.PadNoteOn(0, 60);
    EXPECT_EQ(rig.Voices(), 0);
    // The untouched second slot still sounds, so the silence above comes from clearing the first
    // and not from the rig.
    rig.sampler.PadNoteOn(1, 60);
    EXPECT_EQ(rig.Voices(), 1);
}

TEST(Sampler, ThePedalSustainsUntilItLiftsOrTheChannelOverrideChanges) {
    CountingRig rig;
    // The override case has to come second: it leaves the override set and the pedal down, while
    // the first case ends with the pedal up.
    for (const bool overridden : {false, true}) {
        rig.Controller(kSustainController, 127);
        rig.NoteOn(60);
        rig.NoteOn(62);
        // The key goes up at frame 1, within the four frames that `Voices` renders, so both voices
        // count only because the pedal holds this one.
        rig.NoteOff(60, 1);
        EXPECT_EQ(rig.Voices(), 2);
        if (overridden) {
            rig.engine->ChannelOverride = 1;
        } else {
            // Lifting the pedal ends note 60, whose key is already up, but not note 62, whose key
            // is still down.
            rig.Controller(kSustainController, 0);
            EXPECT_EQ(rig.Voices(), 1);
            rig.Controller(kAllNotesOffController, 0);
        }
        EXPECT_EQ(rig.Voices(), 0);
    }
}

TEST(Sampler, AStoppingTransportCutsTheVoices) {
    CountingRig rig;
    rig.context.state = Steinberg::Vst::ProcessContext::kPlaying;
    rig.NoteOn(60);
    EXPECT_EQ(rig.Voices(), 1);
    // The voice is cut by the change from playing to stopped; other tests play notes under a
    // transport that never ran.
    rig.context.state = 0;
    EXPECT_EQ(rig.Voices(), 0);
}

TEST(Sampler, AutomatedAndLearnedValuesOutlastParameterBlocksForTwoSeconds) {
    CountingRig rig;
    LearnTable table{};
    table[ToIndex(SlotTarget::Level)] = table[ToIndex(SlotTarget::Lpf)] = 7;
    rig.sampler.SetMidiMappings(table);
    // 127 / 4 is 31, and 31 of 127 is 24 percent, for both learned targets. The automation below
    // then moves the level to 50 and leaves the filter at 24.
    rig.Controller(7, 127 / 4);
    rig.Render(1);
    rig.Automate(SlotParamId(0, SlotTarget::Level), 0.5);
    // A second and a half at 48 kHz, so the block sent below still falls within the two seconds.
    rig.Render(72000);
    const std::map<SlotTarget, int> expected{{SlotTarget::Level, 50}, {SlotTarget::Lpf, 24}};
    EXPECT_EQ(rig.ReportedValues(), expected);

    // This block carries level 100 but comes too early to win. The held values go on playing and
    // are reported again, so that the editor can catch up.
    rig.SendParams();
    rig.NoteOn(60);
    EXPECT_NEAR(rig.Render(48000).back(), kCentre / 2, 1e-4);
    EXPECT_EQ(rig.ReportedValues(), expected);
    // Now two and a half seconds have passed since the values were set, so the block's level of
    // 100 takes over and there is nothing left to report.
    rig.SendParams();
    EXPECT_NEAR(rig.Render(4800).back(), kCentre, 1e-4);
    EXPECT_TRUE(rig.ReportedValues().empty());
}

TEST(Sampler, AnAbsentEditorEndsUpWithTheNewestValueButNoneFromBeforeARestore) {
    CountingRig rig;
    for (int step = 0; step <= 1100; ++step) {
        // Alternating between 0 and 1 makes each value a change from the last, and 0.77 at the end
        // can be told from both.
        rig.Automate(SlotParamId(0, SlotTarget::Pan), step == 1100 ? 0.77 : step % 2);
        rig.Render(1);
    }
    // Nothing read the queue during the loop, so the newest value may not have found room.
    // Emptying it lets the next block report that value.
    rig.ReportedValues();
    rig.Render(1);
    EXPECT_EQ(rig.ReportedValues()[SlotTarget::Pan], 77);

    rig.Automate(SlotParamId(0, SlotTarget::Pan), 0.1);
    rig.Render(1);
    // The report of 0.1 is already waiting when the restore happens, and has to vanish with the
    // state it belonged to.
    rig.engine->NoteStateRestored();
    EXPECT_TRUE(rig.ReportedValues().empty());
}

TEST(Sampler, ARestoredBlockOutlastsTheValuesThatTheStoredSongForgotAndNoOthers) {
    // The restore settles the stored song's changes at some moment, and the block comes later;
    // an automated level is set before that moment, or after it in a block rendered before the
    // forgetting reaches the audio thread. Level 100 is the restored block's.
    struct Case {
        const char* when;
        bool afterTheSettle;
        float level;  // of the note, centred
    };
    const Case cases[] = {{"before the settle", false, kCentre},
                          {"after the settle", true, kCentre / 2}};
    for (const Case& c : cases) {
        CountingRig rig;
        const auto automate = [&] {
            rig.Automate(SlotParamId(0, SlotTarget::Level), 0.5);
            rig.Render(1);
        };
        if (!c.afterTheSettle) {
            automate();
        }
        // The returned number marks a point in the order of changes; what is noted later counts as
        // newer.
        const std::uint64_t settled = rig.engine->Changes.Settle();
        if (c.afterTheSettle) {
            automate();
        }
        // A level automated after the settle carries a later number and survives. It then holds
        // against the block's 100, so the note plays at half of the centred gain.
        rig.sampler.ForgetValuesNotedUpTo(settled);
        rig.SendParams();
        rig.NoteOn(60);
        EXPECT_NEAR(rig.Render(4800).back(), c.level, 1e-4) << c.when;
        // What the stored song takes up next is what plays.
        const SettingChanges::Taken taken = rig.engine->Changes.Take();
        // Settling used up the earlier change, so what remains to be taken is the one made
        // afterwards, if there was one.
        EXPECT_EQ(taken.slotParams.size(), c.afterTheSettle ? 1U : 0U) << c.when;
    }
}

TEST(Sampler, RoutesToItsBusAndCopesWithOddOnes) {
    CountingRig rig;
    rig.table.masterOutputDb = -20;
    rig.Edit([](Slot& s) { s.output = OutputBus::Out3; });
    rig.NoteOn(60);
    EXPECT_EQ(rig.Render(1)[0], 0.0F);
    // The master level of -20 dB does not touch the separate output, which carries the voice at
    // full gain.
    EXPECT_FLOAT_EQ(rig.Output(3, 1)[0], kCentre);

    rig.sampler.SetBypassOutputs(true);
    auto& data = rig.Prepare(1);
    // Buses as a host may hand them over: a main output with one channel, and missing buffers on
    // another output and on the input.
    data.outputs[0].numChannels = 1;
    data.outputs[1].channelBuffers32[0] = nullptr;
    data.inputs[0].channelBuffers32[0] = nullptr;
    rig.engine->ProcessBlock(data);
    // The bypass brings the voice back to the main output, where -20 dB is a gain of 0.1. The
    // single channel takes the sum of both sides, hence 0.2.
    EXPECT_FLOAT_EQ(rig.Output(0, 0)[0], 0.2F * kCentre);
    EXPECT_EQ(rig.Output(1, 1)[0], 0.0F);
}

TEST(Sampler, AuditionsARangeAtThePreviewLevel) {
    EngineRig rig{{1.0F, 2.0F, 4.0F, 8.0F}};
    rig.sampler.SetPreviewLevel(50);
    // The end frame is exclusive: frames 1 and 2, holding 2 and 4, play at half level as 1 and 2,
    // and the third rendered frame is silent.
    rig.sampler.StartAudition({.slot = 0, .startFrame = 1, .endFrame = 3});
    EXPECT_EQ(rig.Render(3), (Signal{kCentre, 2 * kCentre, 0.0F}));
}

TEST(Sampler, SilencesChannelsBeyondTheSecond) {
    CountingRig rig;
    auto& data = rig.Prepare(1);
    // Starting from 9 shows that silence is really written. The arrays belong to the test and must
    // outlive the call below.
    float frames[]{9.0F, 9.0F, 9.0F};
    float* channels[]{&frames[0], &frames[1], &frames[2]};
    data.outputs[0].numChannels = 3;
    data.outputs[0].channelBuffers32 = channels;
    rig.engine->ProcessBlock(data);
    EXPECT_EQ(Signal(frames, frames + 3), Signal(3, 0.0F));
}

TEST(Sampler, LevelAndDriveGlideWithATimeConstantOfThreeMilliseconds) {
    // Three milliseconds at 48 kHz.
    constexpr int kTimeConstantFrames = 144;
    const auto gainAfterOneTimeConstant = [](const std::function<void(Slot&)>& change) {
        // The sample is quiet, so that even full drive, a gain of about 15.8, keeps it below 0.16.
        EngineRig rig{Signal(1000, 0.01F)};
        rig.NoteOn(60);
        const float before = rig.Render(10).back();
        rig.Edit(change);
        return rig.Render(kTimeConstantFrames).back() / before;
    };
    const double remaining = std::exp(-1.0);
    // 1.2 decades are 24 dB.
    const double fullDrive = std::pow(10.0, 1.2);
    EXPECT_NEAR(gainAfterOneTimeConstant([](Slot& s) { s.output_level = 0; }), remaining, 1e-3);
    // The gain starts at 1 and has 1 / e of the way left after one time constant: 15.85 - 14.85 *
    // 0.368 is about 10.4.
    EXPECT_NEAR(gainAfterOneTimeConstant([](Slot& s) { s.filter_gain = 100; }),
                fullDrive + (1.0 - fullDrive) * remaining, 1e-2);
}

TEST(Sampler, TheHighPassFadesInOverFourMilliseconds) {
    EngineRig rig{Signal(1000, 1.0F)};
    rig.NoteOn(60);
    rig.Render(10);
    // At 8 kHz the filter takes a constant away within a few frames, which leaves the dry share.
    rig.Edit([](Slot& s) { s.filter_hpf = 100; });
    // Four milliseconds at 48 kHz. The fade is linear, so half of the dry signal is left after 96
    // frames and none after 192.
    const Signal fade = rig.Render(192);
    EXPECT_NEAR(fade[95], kCentre / 2, 1e-3);
    EXPECT_NEAR(fade[191], 0.0, 1e-3);
}

TEST(Recording, TheMeterRisesAtOnceAndFallsByAShareOfTheDistance) {
    EngineRig rig;
    rig.sampler.SetRecordInput(1, 50, 0);
    rig.inputLevel = 0.1F;
    rig.Render(10);
    EXPECT_NEAR(rig.sampler.InputMeterDb(), -20.0, 0.01);
    rig.inputLevel = 0.0F;
    rig.Render(10);
    // The meter's floor is -96 dB, 76 below the reading. It falls by 0.12 of that distance, to
    // -29.12.
    EXPECT_NEAR(rig.sampler.InputMeterDb(), -20.0 - 0.12 * 76.0, 0.01);
}

TEST(Recording, TheInputBecomesTheSlotsSampleInTwelveBits) {
    EngineRig rig;
    rig.sampler.SetRecordInput(1, 50, 50);
    rig.sampler.RequestRecordingStart(0);
    // Thirty frames of each level become 20 at 32 kHz, so the take has five stretches of 20 and
    // the checks below read the middle of each.
    for (const float level : {0.5F, 1.0F, -1.0F, 0.00024F, NAN}) {
        rig.inputLevel = level;
        EXPECT_NEAR(rig.Render(30)[0], std::isnan(level) ? 0.0F : level / 2, 1e-5);
    }
    rig.sampler.RequestRecordingStop(0);
    // The new take can be played at once, before anybody has collected it: its first value, 0.5,
    // sounds one frame into the next block.
    rig.NoteOn(60, 1);
    EXPECT_FLOAT_EQ(rig.Render(2)[1], kCentre / 2);

    ASSERT_EQ(rig.sampler.Takes().Hold(), 0);
    // A held take must stay readable after the audio has been switched off.
    rig.engine->SetActive(false);
    const auto take = rig.sampler.Takes().HeldSamples();
    ASSERT_NEAR(static_cast<double>(take.size()), 100, 1);
    // Twelve bits go in steps of 16: 1.0 is cut to 2047 * 16 = 32752, -1.0 fits as -32768, and
    // 0.00024 * 2048 is just under a half and rounds to 0. NaN is stored as silence.
    EXPECT_EQ((std::vector{take[10], take[30], take[50], take[70], take[90]}),
              (std::vector<std::int16_t>{16384, 32752, -32768, 0, 0}));
}

TEST(Recording, FinishedTakesWaitThroughARestartOfTheAudioAndARunningOneEndsThere) {
    EngineRig rig;
    rig.sampler.SetRecordInput(1, 50, 0);
    rig.sampler.RequestRecordingStart(0);
    rig.Render(30);
    rig.sampler.RequestRecordingStop(0);
    rig.sampler.RequestRecordingStart(1);
    rig.Render(30);
    // Ends the second take, which is still running, after its 30 frames. Had it gone on, it would
    // come out clearly longer than 20.
    rig.engine->SetActive(false);
    rig.engine->SetActive(true);
    rig.Render(30);
    // Slot 2's pad is let go only now: recording did not go on after the restart.
    rig.sampler.RequestRecordingStop(1);
    rig.Render(30);

    for (const int slot : {0, 1}) {
        ASSERT_EQ(rig.sampler.Takes().Hold(), slot);
        // 30 frames at 48 kHz, taken at 32 kHz.
        EXPECT_NEAR(static_cast<double>(rig.sampler.Takes().HeldSamples().size()), 20, 1)
            << "slot " << slot + 1;
        rig.sampler.Takes().Release();
    }
    EXPECT_EQ(rig.sampler.Takes().Hold(), std::nullopt);
}

TEST(Recording, TakesThatNobodyCollectsAllWaitInOrderAndTheAudioThreadFreesNone) {
    EngineRig rig;
    rig.sampler.SetRecordInput(1, 50, 0);
    // Each ends in a block of its own, and the slot of the first is recorded again.
    constexpr std::pair<int, int> kTakes[] = {{0, 30}, {1, 60}, {0, 90}};
    for (const auto& [slot, frames] : kTakes) {
        rig.sampler.RequestRecordingStart(slot);
        rig.Render(frames);
        rig.sampler.RequestRecordingStop(slot);
        // Prepared outside the counted work, so that the rig's own frees do not count.
        auto& data = rig.Prepare(1);
        EXPECT_EQ(CountFrees([&] { rig.engine->ProcessBlock(data); }), 0) << frames << " frames";
    }
    for (const auto& [slot, frames] : kTakes) {
        ASSERT_EQ(rig.sampler.Takes().Hold(), slot) << frames << " frames";
        // At 32 kHz, two thirds of the frames at 48 kHz.
        EXPECT_NEAR(static_cast<double>(rig.sampler.Takes().HeldSamples().size()),
                    frames * 2.0 / 3.0, 1)
            << frames << " frames";
        rig.sampler.Takes().Release();
    }
    EXPECT_EQ(rig.sampler.Takes().Hold(), std::nullopt);
}

TEST(Recording, AResampledTakeEndsItselfAfterThirtySeconds) {
    CountingRig rig;
    rig.sampler.SetRecordInput(2, 50, 0);
    rig.sampler.RequestRecordingStart(4);
    rig.NoteOn(60);
    // One second more than a take can hold, and no stop is requested.
    for (int second = 0; second < 31; ++second) {
        rig.Render(48000);
    }
    ASSERT_EQ(rig.sampler.Takes().Hold(), 4);
    // Thirty seconds at 32 kHz.
    ASSERT_EQ(rig.sampler.Takes().HeldSamples().size(), 960000U);
    // One centred voice is 0.7071, which times 2048 gives 1448 steps of 16.
    EXPECT_EQ(rig.sampler.Takes().HeldSamples().back(), 1448 * 16);
    EXPECT_NEAR(rig.sampler.InputMeterDb(), -3.01, 0.01);
}

TEST(BlockProcess, NeitherAllocatesNorLocksAndRestoresTheHostsMode) {
    CountingRig rig;
    // These two prove that the counters notice allocations and locks; without them the zero below
    // would mean little.
    ASSERT_GT(CountBlockingCalls([&] { rig.SendParams(); }), 0);
    ASSERT_GT(CountBlockingCalls([&] { std::lock_guard lock(rig.engine->DocumentMutex); }), 0);
    rig.Render(1);
    rig.Load(0, Signal(1000, 1.0F));
    rig.Edit(
        [](Slot& s) { s.filter_hpf = s.filter_lpf = s.lfo_depth = s.loop_crossfade_perc = 40; });
    RunSequencer(rig);
    rig.sampler.RequestRecordingStart(2);
    rig.sampler.StartAudition({.endFrame = 500});
    rig.Automate(SlotParamId(0, SlotTarget::Pan), 0.2);
    for (int event = 0; event < 3000; ++event) {
        // The offsets come out of order: event 243 lands on frame 8991 and event 244 on frame 28.
        // The notes go to both loaded slots in turn.
        rig.NoteOn(event % 128, event * 37 % 9000, event % 2);
    }
    auto& data = rig.Prepare(9000);
    // Arithmetic sets the exception flags as it goes, so they are left out. What remains, such as
    // rounding and flush-to-zero, belongs to the host and must come back unchanged.
    const unsigned mode = _mm_getcsr() & ~_MM_EXCEPT_MASK;
    EXPECT_EQ(CountBlockingCalls([&] { rig.engine->ProcessBlock(data); }), 0);
    EXPECT_EQ(_mm_getcsr() & ~_MM_EXCEPT_MASK, mode);
}

TEST(BlockProcess, AFilterTailEndsWithoutDenormals) {
    // The silence after the click keeps the voice running for the whole second while the filter's
    // state decays towards zero, which is where denormals would appear.
    Signal click(48000, 0.0F);
    click[0] = 1.0F;
    EngineRig rig{click};
    rig.Edit([](Slot& s) { s.filter_lpf = 30; });
    rig.NoteOn(60);
    for (const float value : rig.Render(48000)) {
        ASSERT_NE(std::fpclassify(value), FP_SUBNORMAL);
    }
}

TEST(SamplerThreads, HandOversSurviveBothSidesAtFullSpeed) {
    CountingRig rig;
    // Counts the audio thread's blocks and also tells the editor's loop when to stop.
    std::atomic<int> blocks{0};
    std::thread audio([&] {
        for (; blocks < 2000; ++blocks) {
            rig.Automate(SlotParamId(0, SlotTarget::Pan), blocks % 2);
            // A NaN fails this comparison too, so it catches garbage as well as excessive levels.
            EXPECT_LE(rig.Render(32).back(), 8.0F);
        }
    });
    while (blocks < 2000) {
        rig.Load(0, Signal(100, 1.0F));
        rig.SendParams();
        rig.sampler.SetMidiMappings({});
        rig.sampler.StartAudition({.endFrame = 100});
        rig.sampler.PadNoteOn(0, 60);
        rig.sampler.RequestRecordingStart(1);
        if (rig.sampler.Takes().Hold()) {
            EXPECT_FALSE(rig.sampler.Takes().HeldSamples().empty());
            rig.sampler.Takes().Release();
        }
        EXPECT_EQ(rig.sampler.LiveModulationOf(0, 1), 0);
        // Notes are played on the first slot alone, so no higher bit may show up.
        EXPECT_LE(rig.sampler.TakeActivityBits(), 1U);
        // Pan is the one target being automated, so a second entry would come from a damaged word.
        EXPECT_LE(rig.ReportedValues().size(), 1U);
    }
    // The audio thread uses the rig by reference and must end before the rig goes.
    audio.join();
}

}  // namespace
}  // namespace kuv::test
