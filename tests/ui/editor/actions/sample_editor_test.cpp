/*
 * Runs the sample and audition actions against a real engine, checking both the slot in the
 * document and, through PlayPeak, what is rendered from it. The tests start with empty slots, put
 * audio into slot 0 by a load or by writing encoded WAV bytes, and then edit, save, undo or
 * preview it. The fake feedback keeps the last question and the pending file choice, which a test
 * calls with a path as the user's answer. Time passes when a test adds to its millisecond clock.
 */
#include <gmock/gmock.h>

#include "document/files.h"
#include "engine/audio_engine.h"
#include "ui/editor/actions/sampler_actions.h"
#include "ui/editor/actions/sampler_rig.h"

namespace kuv::test {
namespace {

using vst3::DialogId;
using vst3::Tag;

TEST(SampleEditor, ALoadedWavFilePlaysAndAnUndoTakesItAway) {
    SamplerRig rig;
    // The slot is still empty, so the note renders exact silence. This is the baseline for the
    // peaks after the load and the redo.
    EXPECT_EQ(rig.PlayPeak(), 0.0F);

    ASSERT_TRUE(rig.actions.samples.LoadSampleIntoSlot(rig.WriteWav("kick.wav", 3200),
                                                       WavChannel::Left, false));
    const SlotPreset& slot = rig.document.preset.slots[0];
    EXPECT_EQ(slot.sample_length_smpl, 3200);
    // The slot keeps the name without its extension, while the status line gives the whole file
    // name.
    EXPECT_EQ(slot.display_file_name, "kick");
    EXPECT_FALSE(slot.sample_id.empty());
    EXPECT_EQ(rig.feedback.status, (FakeFeedback::Texts{"LOAD", "kick.wav"}));
    EXPECT_GT(rig.PlayPeak(), 0.1F);

    rig.feedback.nowMs += 1000;
    EXPECT_TRUE(rig.actions.Undo());
    EXPECT_TRUE(rig.document.preset.slots[0].sample_data.empty());
    // The load was a single undo step, with nothing below it.
    EXPECT_FALSE(rig.actions.Undo());
    EXPECT_TRUE(rig.actions.Redo());
    EXPECT_EQ(rig.document.preset.slots[0].sample_length_smpl, 3200);
    EXPECT_GT(rig.PlayPeak(), 0.1F);
}

TEST(SampleEditor, FilesThatCannotBeLoadedAreReportedAndChangeNothing) {
    SamplerRig rig;
    const auto text = rig.folder.Write("notes.wav", "not a wave file");
    EXPECT_FALSE(rig.actions.samples.LoadSampleIntoSlot(text, WavChannel::Left, false));
    EXPECT_EQ(rig.feedback.question,
              (FakeFeedback::Texts{"Load failed", "Could not read \"notes.wav\"."}));

    // Cleared so that the next check can see a new question. A missing file fails without one,
    // unlike a file that exists but is no WAV.
    rig.feedback.question = {};
    EXPECT_FALSE(rig.actions.samples.LoadSampleIntoSlot(rig.folder / "missing.wav",
                                                        WavChannel::Left, false));
    EXPECT_EQ(rig.feedback.question, FakeFeedback::Texts{});
    EXPECT_TRUE(rig.document.preset.slots[0].sample_data.empty());
    EXPECT_FALSE(rig.document.undo.CanUndo());
}

TEST(SampleEditor, TrimCropAndResampleShapeWhatIsHeard) {
    SamplerRig rig;
    ASSERT_TRUE(rig.actions.samples.LoadSampleIntoSlot(rig.WriteWav("pad.wav", 32000),
                                                       WavChannel::Left, false));
    auto& samples = rig.actions.samples;
    samples.TrimStart(8000);
    samples.TrimEnd(24000);
    // Keeps frames 8000 to 24000, which are 16000 frames, and moves the markers to 0 and 16000 of
    // the new sample.
    samples.CropToSelection();
    const SlotPreset& slot = rig.document.preset.slots[0];
    EXPECT_EQ(slot.sample_length_smpl, 16000);
    EXPECT_EQ(slot.sample_start_smpl, 0);
    EXPECT_EQ(slot.sample_end_smpl, 16000);

    // Half the rate means half the frames, 16000 to 8000. The end marker has to shrink with them,
    // or it would point past the audio.
    samples.Resample(16000);
    EXPECT_EQ(DecodeEmbeddedWav(slot.sample_data)->sampleRate, 16000U);
    EXPECT_EQ(slot.sample_length_smpl, 8000);
    EXPECT_EQ(slot.sample_end_smpl, 8000);

    // A quarter octave lower each time, 2^(-1/4) rounded, until the next would be below 4000 Hz.
    for (const std::uint32_t rate : {13454U, 11313U, 9513U, 7999U, 6726U, 5656U, 4756U, 4756U}) {
        // Each step starts from the rounded rate before it: 16000 x 0.8409 = 13454.3, then 13454 x
        // 0.8409 = 11313.4. From 4756 the next would be 3999.3, so the eighth call leaves the rate
        // alone.
        samples.QuarterOctaveDown();
        EXPECT_EQ(DecodeEmbeddedWav(slot.sample_data)->sampleRate, rate);
    }
    EXPECT_GT(rig.PlayPeak(), 0.1F);
}

TEST(SampleEditor, SavesAskForAFileAndReportAFailedWrite) {
    SamplerRig rig;
    ASSERT_TRUE(rig.actions.samples.LoadSampleIntoSlot(rig.WriteWav("a/b.wav", 3200),
                                                       WavChannel::Left, false));
    // This leaves a callback for the chosen path; the file is written when that is called.
    rig.actions.samples.SaveSlotSampleAsWav();
    ASSERT_TRUE(rig.feedback.choose);
    const auto saved = rig.folder / "saved.wav";
    rig.feedback.choose(saved);
    std::string file;
    ASSERT_TRUE(ReadFileBytes(saved, file));
    const auto wav = DecodeEmbeddedWav(AsBytes(file));
    ASSERT_TRUE(wav);
    // The file is written at 44100 Hz, not at the slot's 32000: 3200 x 44100 / 32000 = 4410
    // frames, the same tenth of a second.
    EXPECT_EQ(wav->sampleRate, 44100U);
    EXPECT_EQ(wav->samples.size(), 4410U);

    rig.actions.samples.SaveSelectionAsWav();
    rig.feedback.choose(rig.folder.Path());  // A folder, where no file can be written.
    EXPECT_EQ(rig.feedback.question,
              (FakeFeedback::Texts{"Save selection as WAV", "Could not save the file."}));

    // Bytes that do not decode have no selection to save, but are saved whole as they are.
    rig.feedback.choose = nullptr;
    rig.feedback.question = {};
    auto& slot = rig.document.preset.slots[0];
    const std::string notAudio = "not audio";
    // Only the bytes change. The length and the markers still describe the earlier WAV file, so
    // they cannot show that the selection is gone.
    slot.sample_data = Bytes(notAudio.begin(), notAudio.end());
    rig.actions.samples.SaveSelectionAsWav();
    EXPECT_FALSE(rig.feedback.choose);
    rig.actions.samples.SaveSlotSampleAsWav();
    ASSERT_TRUE(rig.feedback.choose);
    rig.feedback.choose(saved);
    ASSERT_TRUE(ReadFileBytes(saved, file));
    EXPECT_EQ(file, notAudio);
    EXPECT_EQ(rig.feedback.question, FakeFeedback::Texts{});
}

// Both samples have the same length and an empty id, so only their bytes differ. If the undo took
// them for the same sample, the engine could go on playing the quiet one.
TEST(SampleEditor, UndoTellsSamplesApartByTheirAudioWhenFilesGaveThemNoIds) {
    SamplerRig rig;
    auto& slot = rig.document.preset.slots[0];
    const auto give = [&](std::int16_t level) {
        slot.sample_data = EncodeWav16(std::vector<std::int16_t>(3200, level), 32000);
        slot.sample_id.clear();
        slot.sample_length_smpl = slot.sample_end_smpl = 3200;
        rig.document.SendSlotSample(0);
        rig.document.SyncEngineParameters();
        // A second passes after each sample, and one undo is expected to step back over just the
        // last of them.
        rig.feedback.nowMs += 1000;
    };
    give(16384);
    const float loud = rig.PlayPeak();
    give(4096);
    ASSERT_LT(rig.PlayPeak(), 0.5F * loud);

    ASSERT_TRUE(rig.actions.Undo());
    EXPECT_FLOAT_EQ(rig.PlayPeak(), loud);
}

TEST(Audition, PlaysTheClampedRangeAndKeepsTheLevelInRange) {
    SamplerRig rig;
    auto& audition = rig.actions.audition;
    audition.Start();
    EXPECT_FALSE(audition.Playing());

    auto& slot = rig.document.preset.slots[0];
    slot.sample_data = EncodeWav16(std::vector<std::int16_t>(10, 1000), 32000);
    slot.sample_length_smpl = 10;
    // Both markers are out of range for 10 frames: the start lies past the end of the sample and
    // the end before the start. Clamping leaves the last frame, 9 to 10.
    slot.sample_start_smpl = 12;
    slot.sample_end_smpl = 0;
    audition.Start();
    ASSERT_TRUE(audition.Playing());
    // A range of one frame: the cursor is at its end at once.
    EXPECT_EQ(audition.PlayPosition(), 10.0);

    // Setting the level also shows it. Stopping does not hide it again: that takes both the time
    // passed and a tick.
    audition.SetLevel(140);
    EXPECT_EQ(audition.Level(), 100);
    audition.Stop();
    EXPECT_FALSE(audition.PlayPosition());
    EXPECT_TRUE(audition.LevelShown());
    rig.feedback.nowMs += 3000;
    rig.Tick();
    EXPECT_FALSE(audition.LevelShown());
}

}  // namespace
}  // namespace kuv::test
