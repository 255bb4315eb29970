#include "factory/kit.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace kuv::factory {
namespace {

double Peak(const std::vector<double>& sound) {
    double peak = 0.0;
    for (const double value : sound) {
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

double SecondDifference(const std::vector<double>& sound, std::size_t before, std::size_t at,
                        std::size_t after) {
    return std::abs(sound[after] - 2.0 * sound[at] + sound[before]);
}

/// The lag, near `expected`, at which the sound is most like itself: its period in frames.
int PeriodNear(const std::vector<double>& sound, double expected, std::size_t from) {
    int best = 0;
    double bestScore = -1e300;
    for (int lag = static_cast<int>(expected * 0.8); lag <= static_cast<int>(expected * 1.25);
         ++lag) {
        double score = 0.0;
        for (std::size_t i = from; i + lag < sound.size() && i < from + 8000; ++i) {
            score += sound[i] * sound[i + lag];
        }
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

TEST(Kit, EverySampleLeavesHeadroomAndIsHeard) {
    for (const KitSample& sample : kKit) {
        const double peak = Peak(sample.Make());
        EXPECT_LE(peak, 0.9) << sample.name;  // -0.9 dBFS
        EXPECT_GE(peak, 0.5) << sample.name;
    }
}

TEST(Kit, TonesSoundAtTheirRootKey) {
    for (const KitPart part : {KitPart::Bass, KitPart::Tone}) {
        const KitSample& sample = KitSampleOf(part);
        const double hz = 440.0 * std::exp2((sample.rootKey - 69) / 12.0);
        const double frames = kKitRateHz / hz;
        // A frame either way is six cents for the bass, and twelve for the tone.
        EXPECT_NEAR(PeriodNear(sample.Make(), frames, 4000), frames, 1.0) << sample.name;
    }
}

TEST(Kit, TheToneLoopsWithoutAStepAtTheSeam) {
    const std::vector<double> tone = MakeTone();
    ASSERT_EQ(tone.size(), static_cast<std::size_t>(kToneLoopFrames));
    double largestInside = 0.0;
    for (std::size_t i = 1; i + 1 < tone.size(); ++i) {
        largestInside = std::max(largestInside, SecondDifference(tone, i - 1, i, i + 1));
    }
    const std::size_t last = tone.size() - 1;
    // Played in a loop, the last frame lies between the one before it and the first.
    EXPECT_LE(SecondDifference(tone, last - 1, last, 0), largestInside);
    EXPECT_LE(SecondDifference(tone, last, 0, 1), largestInside);
}

}  // namespace
}  // namespace kuv::factory
