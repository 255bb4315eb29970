/*
 * Changes the rate of samples by stepping through the source at a fixed stride. The public
 * functions share the loop in `SampleEvery` and differ in what they take at each position: an
 * interpolated value, a mean of whole samples, or the sample at or before it. Their early checks
 * have to come first, because the lookups need a source that is not empty.
 */
#include "document/resampling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace kuv {
namespace {

constexpr std::uint32_t kExportRateHz = 44100;

/// A header that claims a rate of 1 Hz must not make us ask for gigabytes.
constexpr std::uint64_t kMaxOutputSeconds = 10 * 60;

/// The sample at or before `position`; the last one from there on.
std::size_t IndexAt(double position, std::size_t count) {
    // Needs a `count` above 0, or `count - 1` wraps around. The limit matters when a rounded-up
    // output length puts the last position past the end.
    return std::min(count - 1, static_cast<std::size_t>(position));
}

// Position 2.25 gives 0.75 of sample 2 plus 0.25 of sample 3. At the end both neighbours are the
// last sample, which is then held.
template <typename Sample>
double InterpolateAt(std::span<const Sample> samples, double position) {
    const std::size_t index = IndexAt(position, samples.size());
    const std::size_t next = std::min(samples.size() - 1, index + 1);
    const double fraction = position - static_cast<double>(index);
    return samples[index] * (1 - fraction) + samples[next] * fraction;
}

/// The mean of `width` samples from `position` on, or of as many as are left.
double AverageAt(std::span<const float> samples, double position, std::size_t width) {
    const auto rest = samples.subspan(IndexAt(position, samples.size()));
    const auto terms = rest.first(std::min(width, rest.size()));
    return std::accumulate(terms.begin(), terms.end(), 0.0) / static_cast<double>(terms.size());
}

/// At least one sample: `valueAt` source positions that lie `step` apart.
template <typename ValueAt>
auto SampleEvery(double step, double count, ValueAt valueAt) {
    std::vector<decltype(valueAt(0.0))> output(static_cast<std::size_t>(std::max(1.0, count)));
    for (std::size_t i = 0; i < output.size(); ++i) {
        // Multiplying, rather than adding `step` each time, keeps rounding errors from piling up
        // over a long sample.
        output[i] = valueAt(static_cast<double>(i) * step);
    }
    return output;
}

void ApplyGain(std::span<std::int16_t> samples, int gainDb) {
    using Limits = std::numeric_limits<std::int16_t>;
    // 6 dB gives a factor of about 1.995, so a sample of 20000 would reach about 39905 and is
    // clipped to 32767.
    const double gain = std::pow(10.0, gainDb * 0.05);
    for (std::int16_t& sample : samples) {
        const double scaled = std::round(sample * gain);
        sample =
            static_cast<std::int16_t>(std::clamp<double>(scaled, Limits::min(), Limits::max()));
    }
}

}  // namespace

FloatSampleBuffer ResampleBuffer(const FloatSampleBuffer& input, double targetRate) {
    const std::span<const float> source{input.samples};
    if (source.empty() || input.sampleRate <= 0 || targetRate <= 0 ||
        std::abs(input.sampleRate - targetRate) < 0.5) {
        return input;
    }
    const double step = input.sampleRate / targetRate;
    const double count =
        std::ceil(static_cast<double>(source.size()) * targetRate / input.sampleRate);
    // From 48000 to 44100 Hz the step is about 1.09 and the width 1, so values are interpolated.
    // From 96000 Hz the step is about 2.18, and each value is the mean of two samples.
    const auto width = static_cast<std::size_t>(step);
    const auto valueAt = [&](double position) {
        return static_cast<float>(width < 2 ? InterpolateAt(source, position)
                                            : AverageAt(source, position, width));
    };
    return {SampleEvery(step, count, valueAt), targetRate};
}

std::optional<Pcm16Buffer> ResampleTo44100(std::span<const std::int16_t> samples,
                                           std::uint32_t sampleRate, int gainDb) {
    // Resampling keeps the duration, so the source length can be checked before anything is
    // copied: at 8000 Hz the limit is 4,800,000 samples. A rate of 0 has no duration and skips the
    // check.
    if (sampleRate > 0 && samples.size() > kMaxOutputSeconds * sampleRate) {
        return std::nullopt;
    }
    Pcm16Buffer output{{samples.begin(), samples.end()}, sampleRate};
    if (sampleRate > 0 && sampleRate < kExportRateHz && !samples.empty()) {
        // 11025 Hz gives a step of about a quarter and four times as many samples.
        const double step = sampleRate * (1.0 / kExportRateHz);
        const double count =
            std::round(double{kExportRateHz} / sampleRate * static_cast<double>(samples.size()));
        const auto heldAt = [&](double position) {
            return samples[IndexAt(position, samples.size())];
        };
        output = {SampleEvery(step, count, heldAt), kExportRateHz};
    }
    ApplyGain(output.samples, gainDb);
    return output;
}

std::vector<std::int16_t> ResampleByRatio(std::span<const std::int16_t> samples, double step) {
    // Written as a negation so that a NaN step is caught as well.
    if (!(step > 0) || samples.size() < 2) {
        return {samples.begin(), samples.end()};
    }
    const double count = static_cast<double>(samples.size()) / step;
    // Checked before the output is allocated, since a tiny step makes the count huge.
    if (count > kMaxOutputSeconds * kExportRateHz) {
        return {};
    }
    return SampleEvery(step, count, [&](double position) {
        return QuantizeTo12Bits(InterpolateAt(samples, position));
    });
}

}  // namespace kuv
