/*
 * Checks three resamplers with inputs short enough to work out by hand. ResampleBuffer handles
 * floats, ResampleTo44100 repeats 16-bit samples and applies a gain in decibels, and
 * ResampleByRatio interpolates onto coarser steps. Unusable rates and excessive output lengths are
 * covered as well.
 */
#include "document/resampling.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

using Floats = std::vector<float>;
using Pcm = std::vector<std::int16_t>;

TEST(ResampleBuffer, InterpolatesBelowARatioOfTwoAndAveragesFromThere) {
    // The read position moves by 8000 / 32000 = 0.25 per output sample; past the last input sample
    // its value is held.
    EXPECT_EQ(ResampleBuffer({{0, 4}, 8000}, 32000).samples, (Floats{0, 1, 2, 3, 4, 4, 4, 4}));
    // With a step of 1.5 the positions are 0, 1.5, 3 and 4.5: halfway between 2 and 6 lies 4, and
    // the last position holds 9.
    EXPECT_EQ(ResampleBuffer({{0, 2, 6, 8, 9}, 48000}, 32000).samples, (Floats{0, 4, 8, 9}));
    EXPECT_EQ(ResampleBuffer({{0, 2, 6, 8}, 64000}, 32000).samples, (Floats{1, 7}));
    // Each output is the mean of three inputs, (1 + 2 + 6) / 3 = 3; the incomplete last group is
    // divided by its own size, (4 + 6) / 2 = 5.
    EXPECT_EQ(ResampleBuffer({{1, 2, 6, 4, 6}, 96000}, 32000).samples, (Floats{3, 5}));

    const FloatSampleBuffer second = ResampleBuffer({Floats(44100), 44100}, 32000);
    EXPECT_EQ(second.samples.size(), 32000u);
    EXPECT_EQ(second.sampleRate, 32000);
}

TEST(ResampleBuffer, NearlyEqualOrUnusableRatesGiveTheInputBack) {
    for (const auto& [rate, target] : {std::pair{32000.0, 32000.4}, {0, 32000}, {32000, -1}}) {
        const FloatSampleBuffer output = ResampleBuffer({{1, 2, 3}, rate}, target);
        EXPECT_EQ(output.samples, (Floats{1, 2, 3}));
        // The rate stays that of the input, not the target, because the samples were not
        // converted.
        EXPECT_EQ(output.sampleRate, rate);
    }
}

TEST(ResampleTo44100, RepeatsSamplesOfALowerRateOnly) {
    const auto raised = ResampleTo44100(Pcm{1, -2, 3}, 22050, 0).value();
    EXPECT_EQ(raised.samples, (Pcm{1, 1, -2, -2, 3, 3}));
    EXPECT_EQ(raised.sampleRate, 44100u);
    // 100 x 44100 / 32000 is 137.8, which gives 138 samples.
    EXPECT_EQ(ResampleTo44100(Pcm(100), 32000, 0).value().samples.size(), 138u);

    for (const std::uint32_t rate : {0, 48000}) {
        const auto kept = ResampleTo44100(Pcm{1, -2, 3}, rate, 0).value();
        EXPECT_EQ(kept.samples, (Pcm{1, -2, 3}));
        EXPECT_EQ(kept.sampleRate, rate);
    }
}

TEST(ResampleTo44100, TheGainRoundsAndClips) {
    // 6 dB is a factor of about 1.995: 20000 would become 39905 and is clipped, and 100 becomes
    // 199.5, rounded to 200.
    EXPECT_EQ(ResampleTo44100(Pcm{20000, -20000, 100}, 44100, 6).value().samples,
              (Pcm{32767, -32768, 200}));
    EXPECT_EQ(ResampleTo44100(Pcm{-3}, 22050, -6).value().samples, (Pcm{-2, -2}));
}

TEST(ResampleByRatio, InterpolatesOntoTwelveBitSteps) {
    // Results are multiples of 16, with halves rounded away from zero: -24 / 16 = -1.5 gives -32.
    // The top is 2047 x 16 = 32752, as 32768 would not fit.
    EXPECT_EQ(ResampleByRatio(Pcm{32767, 1, -24, 1, 1}, 2), (Pcm{32752, -32}));
    EXPECT_EQ(ResampleByRatio(Pcm{0, 80}, 0.5), (Pcm{0, 48, 80, 80}));
    EXPECT_EQ(ResampleByRatio(Pcm{17, 0}, 9), (Pcm{16}));
    // A lone sample, like a ratio of 0 below, comes back without being rounded to a step.
    EXPECT_EQ(ResampleByRatio(Pcm{7}, 2), (Pcm{7}));
    EXPECT_EQ(ResampleByRatio(Pcm{7, 9}, 0), (Pcm{7, 9}));
}

TEST(Resampling, ASampleThatClaimsOneHertzIsNotBlownUpBeyondTenMinutes) {
    // 601 samples at 1 Hz last 601 seconds, just over the limit of 600. This function reports it
    // with an empty optional, ResampleByRatio with an empty vector.
    EXPECT_FALSE(ResampleTo44100(Pcm(601), 1, 0));
    EXPECT_TRUE(ResampleByRatio(Pcm(960'000), 1.0 / 32000).empty());
}

}  // namespace
}  // namespace kuv
