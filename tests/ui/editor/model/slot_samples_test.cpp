/*
 * Covers the edits on a slot's embedded WAV and the way samples get in from files and out to them.
 * An edit that changes the audio decodes the bytes, encodes the result again and brings the
 * length, the markers and the loop offset in line with it. The editing functions return whether
 * they changed anything, and a refused edit leaves the slot as it was. Test signals are ramps or
 * constants, so the expected frames can be worked out by hand.
 */
#include "ui/editor/model/slot_samples.h"

#include <limits>
#include <numeric>

#include <gmock/gmock.h>

#include "document/wav.h"
#include "support/temp_folder.h"
#include "ui/editor/model/sample_files.h"

namespace kuv::vst3 {
namespace {

using testing::Each;
using testing::ElementsAre;
using Samples = std::vector<std::int16_t>;

// Each sample's value is its own frame number, so the values left after a cut tell which frames
// were kept. The 16-bit type limits this to 32768 frames.
Samples Ramp(int frames) {
    Samples samples(frames);
    std::iota(samples.begin(), samples.end(), std::int16_t{0});
    return samples;
}

// Builds a mono slot, where samples and frames are the same count. The id "old" and the loop
// offset of -40 are there to show whether an edit replaced them.
SlotPreset SlotWith(const Samples& samples, std::uint32_t rateHz, int start, int end) {
    SlotPreset slot;
    slot.sample_id = "old";
    slot.sample_data = EncodeWav16(samples, rateHz);
    slot.sample_length_smpl = static_cast<int>(samples.size());
    slot.sample_start_smpl = start;
    slot.sample_end_smpl = end;
    slot.sample_loop_offset_smpl = -40;
    return slot;
}

Pcm16Buffer Audio(ByteSpan file) {
    return DecodeEmbeddedWav(file).value();
}

TEST(SlotSamples, RangesAndSlicesKeepAtLeastOneFrame) {
    // The range reads as length, start and end. Start 12 is pulled back to the last frame, 9, and
    // end 3 is pushed to one past it, 10.
    EXPECT_EQ(SlotSampleRange(SlotWith(Ramp(10), 32000, 12, 3)), (SampleRange{10, 9, 10}));
    EXPECT_EQ(SlotSampleRange(SlotPreset{}), SampleRange{});
    EXPECT_THAT(SliceSamples(Ramp(10), -5, 3), ElementsAre(0, 1, 2));
    // An empty span at 7 widens to one frame, and a span wholly past the end gives the last frame.
    // Only an empty input gives an empty result.
    EXPECT_THAT(SliceSamples(Ramp(10), 7, 7), ElementsAre(7));
    EXPECT_THAT(SliceSamples(Ramp(10), 20, 30), ElementsAre(9));
    EXPECT_THAT(SliceSamples({}, 0, 3), ElementsAre());
}

TEST(SlotSamples, MarkersAndGainStopAtTheirLimits) {
    SlotPreset slot = SlotWith(Ramp(100), 32000, 10, 50);
    // The end marker stops one frame after the start, at 11, instead of pushing the start away.
    EXPECT_TRUE(TrimSampleEnd(slot, 0));
    EXPECT_EQ(SlotSampleRange(slot), (SampleRange{100, 10, 11}));
    EXPECT_TRUE(TrimSampleEnd(slot, 500));
    EXPECT_TRUE(TrimSampleStart(slot, 500));
    EXPECT_EQ(slot.sample_start_smpl, 99);
    EXPECT_EQ(slot.sample_end_smpl, 100);
    // The marker already stands at 99, so nothing changes and the result is false. The gain
    // behaves the same way once it has reached its limit of 12.
    EXPECT_FALSE(TrimSampleStart(slot, 99));

    EXPECT_TRUE(SetSampleGain(slot, 20));
    EXPECT_EQ(slot.sample_gain_db, 12);
    EXPECT_FALSE(SetSampleGain(slot, 12));
}

TEST(SlotSamples, TheGivenNameWinsOverTheFileNames) {
    SlotPreset slot;
    slot.sample_path = "drums/far.wav";
    EXPECT_EQ(SlotName(slot), "far");
    slot.source_file_name = "near.wav";
    EXPECT_EQ(SlotName(slot), "near");
    // The folder, the extension and the outer spaces are cut off, leaving "Kick". That is why
    // renaming to "Kick" afterwards counts as no change.
    EXPECT_TRUE(RenameSlot(slot, "kit/ Kick .wav"));
    EXPECT_FALSE(RenameSlot(slot, "Kick"));
    EXPECT_FALSE(RenameSlot(slot, ""));
    EXPECT_EQ(SlotName(slot), "Kick");
}

TEST(SlotSamples, CroppingKeepsThePlayedPartAndItsRate) {
    SlotPreset slot = SlotWith(Ramp(1000), 22050, 100, 400);
    ASSERT_TRUE(CropSlotSampleToSelection(slot));
    const Pcm16Buffer audio = Audio(slot.sample_data);
    EXPECT_EQ(audio.sampleRate, 22050U);
    EXPECT_EQ(audio.samples.front(), 100);
    // The end marker is exclusive: frames 100 to 399 remain, which are 300.
    EXPECT_EQ(audio.samples.back(), 399);
    EXPECT_EQ(SlotSampleRange(slot), (SampleRange{300, 0, 300}));
    // The old offset belonged to the uncropped sample, so it is reset along with the markers.
    EXPECT_EQ(slot.sample_loop_offset_smpl, 0);
    EXPECT_NE(slot.sample_id, "old");
}

TEST(SlotSamples, ResamplingScalesThePoints) {
    SlotPreset slot = SlotWith(Ramp(1000), 32000, 100, 400);
    EXPECT_FALSE(ResampleSlotSample(slot, 32000));
    EXPECT_FALSE(ResampleSlotSample(slot, 0));
    ASSERT_TRUE(ResampleSlotSample(slot, 16000));
    EXPECT_EQ(Audio(slot.sample_data).sampleRate, 16000U);
    // Half the rate halves everything: 1000 frames become 500, the markers 100 and 400 become 50
    // and 200, and the loop offset -40 becomes -20.
    EXPECT_EQ(SlotSampleRange(slot), (SampleRange{500, 50, 200}));
    EXPECT_EQ(slot.sample_loop_offset_smpl, -20);

    constexpr auto kLargest = std::numeric_limits<std::int32_t>::max();
    // Doubling the rate would double these past the range of 32 bits. The end marker is held to
    // the new length and the offset to the largest value, so neither wraps to a negative number.
    slot.sample_end_smpl = slot.sample_end_offset_smpl = kLargest;
    ASSERT_TRUE(ResampleSlotSample(slot, 32000));
    EXPECT_EQ(slot.sample_end_smpl, slot.sample_length_smpl);
    EXPECT_EQ(slot.sample_end_offset_smpl, kLargest);
}

TEST(SlotSamples, QuarterOctavesStopAbove4000Hz) {
    SlotPreset slot = SlotWith(Ramp(1000), 44100, 0, 1000);
    // A quarter of an octave divides the rate by the fourth root of 2, about 1.1892: 44100 gives
    // 37084, and that gives 31184.
    for (const std::uint32_t rateHz : {37084U, 31184U}) {
        ASSERT_TRUE(QuarterOctaveDown(slot));
        EXPECT_EQ(Audio(slot.sample_data).sampleRate, rateHz);
        // The tolerance of two frames leaves room for the rounding of two successive steps.
        EXPECT_NEAR(slot.sample_length_smpl, 1000.0 * rateHz / 44100, 2);
    }
    // A step down from 4500 Hz would give about 3784 Hz, which is below the limit.
    slot = SlotWith(Ramp(1000), 4500, 0, 1000);
    EXPECT_FALSE(QuarterOctaveDown(slot));
}

TEST(SlotSamples, UndecodableBytesTakeNoEditAndAreSavedAsTheyAre) {
    const test::TempFolder folder;
    SlotPreset slot = SlotWith(Ramp(10), 32000, 2, 8);
    slot.sample_data = Bytes{'a', 'b'};
    const SlotPreset before = slot;
    EXPECT_FALSE(CropSlotSampleToSelection(slot));
    EXPECT_FALSE(ResampleSlotSample(slot, 8000));
    EXPECT_FALSE(QuarterOctaveDown(slot));
    EXPECT_TRUE(slot == before);
    // Saving the selection has to decode the sample in order to cut it and therefore fails, while
    // saving the whole slot can fall back to writing the stored bytes unchanged.
    EXPECT_FALSE(SaveSelectionAsWav(slot, folder / "out.wav"));
    EXPECT_TRUE(SaveSlotSampleAsWav(slot, folder / "out.wav"));
    EXPECT_EQ(folder.Read("out.wav"), "ab");
}

TEST(SampleFiles, LoadingTakesOneChannelAndKeepsTheSettings) {
    const test::TempFolder folder;
    Samples stereo;
    // A tenth of a second with a different constant on each channel, so one look at the values
    // tells which channel was taken.
    for (int frame = 0; frame < 4410; ++frame) {
        stereo.insert(stereo.end(), {-4096, 8192});
    }
    const auto path = folder.Write("Bäss.wav", AsText(EncodeWav16(stereo, 44100, 2)));
    SlotPreset slot = SlotWith(Ramp(10), 8000, 2, 8);
    slot.sample_start_pm = 250;

    ASSERT_EQ(ImportSampleFile(slot, path, WavChannel::Right), SampleLoadResult::Loaded);
    EXPECT_EQ(Audio(slot.sample_data).sampleRate, 32000U);
    EXPECT_THAT(Audio(slot.sample_data).samples, Each(8192));
    // 4410 frames at 44100 Hz become 3200 at 32000 Hz. The markers now span the whole new sample,
    // while the start setting of 250 below survives the import.
    EXPECT_EQ(SlotSampleRange(slot), (SampleRange{3200, 0, 3200}));
    EXPECT_EQ(slot.sample_start_pm, 250);
    EXPECT_EQ(slot.sample_path, PathToUtf8(path));
    EXPECT_EQ(slot.source_file_name, "Bäss.wav");
    EXPECT_EQ(slot.display_file_name, "Bäss");
}

TEST(SampleFiles, BadFilesChangeNothingAndLongOnesAreCut) {
    const test::TempFolder folder;
    SlotPreset slot = SlotWith(Ramp(10), 8000, 2, 8);
    const SlotPreset before = slot;
    const auto load = [&](const auto& path) {
        return ImportSampleFile(slot, path, WavChannel::Left);
    };
    EXPECT_EQ(load(folder / "missing.wav"), SampleLoadResult::Unreadable);
    EXPECT_EQ(load(folder.Write("text.wav", "words")), SampleLoadResult::Unusable);
    EXPECT_TRUE(slot == before);

    EXPECT_EQ(load(folder.Write("long.wav", AsText(EncodeWav16(Samples(45 * 8000), 8000)))),
              SampleLoadResult::Truncated);
    // 960000 frames are 30 seconds at 32000 Hz, so the last 15 of the 45 seconds are dropped and
    // the result says Truncated instead of Loaded.
    EXPECT_EQ(slot.sample_length_smpl, 960000);
}

TEST(SampleFiles, SavingRaisesTheRateAndAppliesTheGain) {
    const test::TempFolder folder;
    SlotPreset slot = SlotWith(Samples(3200, 10000), 32000, 320, 640);
    slot.sample_gain_db = 3;
    ASSERT_TRUE(SaveSelectionAsWav(slot, folder / "part.wav"));
    ASSERT_TRUE(SaveSlotSampleAsWav(slot, folder / "all.wav"));
    // Frames 320 to 640 last 10 ms, or 441 frames at 44100 Hz, and the whole sample 100 ms, or
    // 4410. A gain of 3 dB is a factor of about 1.4125, which turns 10000 into 14125.
    for (const auto& [name, frames] : {std::pair{"part.wav", 441U}, {"all.wav", 4410U}}) {
        const Pcm16Buffer audio = Audio(AsBytes(folder.Read(name)));
        EXPECT_EQ(audio.sampleRate, 44100U);
        EXPECT_EQ(audio.samples.size(), frames);
        EXPECT_THAT(audio.samples, Each(14125));
    }
    // `all.wav` is a file by now, so it cannot serve as a folder and the write fails.
    EXPECT_FALSE(SaveSlotSampleAsWav(slot, folder / "all.wav/inside.wav"));
    EXPECT_FALSE(SaveSlotSampleAsWav(SlotPreset{}, folder / "empty.wav"));
}

TEST(SampleFiles, TheOfferedNameLeadsIntoNoFolder) {
    SlotPreset slot;
    // Slot indices count from 0 and the offered name from 1.
    EXPECT_EQ(SampleFileName(slot, 2), "slot 3.wav");
    slot.display_file_name = "a/../b\\c";
    EXPECT_EQ(SampleFileName(slot, 2), "a-..-b-c.wav");
}

}  // namespace
}  // namespace kuv::vst3
