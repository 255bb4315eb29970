/*
 * Runs a WAV file through parsing, cutting, resampling and quantizing, and encodes the result as a
 * new WAV file.
 */
#include "document/sample_import.h"

#include <algorithm>
#include <cmath>

#include "document/resampling.h"

namespace kuv {
namespace {

/// True when something was cut off.
bool KeepFirstSeconds(std::vector<float>& samples, double sampleRate, int seconds) {
    const auto limit = static_cast<std::size_t>(std::llround(std::max(1.0, sampleRate) * seconds));
    if (samples.size() <= limit) {
        return false;
    }
    samples.resize(limit);
    return true;
}

}  // namespace

std::optional<SlotSampleImport> DecodeWavToSlotSample(ByteSpan file, WavChannel channel,
                                                      int maxSeconds, int targetRate) {
    std::optional<ParsedWav> source = ParseWav(file, channel);
    if (!source) {
        return std::nullopt;
    }
    // Cutting first spares resampling audio that would be dropped, and this cut alone decides what
    // is reported as truncated.
    const bool truncated = KeepFirstSeconds(source->samples, source->sampleRate, maxSeconds);
    std::vector<float> resampled = ResampleBuffer(*source, targetRate).samples;
    // The resampled length is rounded up and can pass the limit slightly, so it is cut again.
    KeepFirstSeconds(resampled, targetRate, maxSeconds);
    if (resampled.empty()) {
        return std::nullopt;
    }
    std::vector<std::int16_t> quantized(resampled.size());
    // Scales from the float range to the 16-bit range before quantizing: 0.5 becomes 16384.
    std::ranges::transform(resampled, quantized.begin(),
                           [](double sample) { return QuantizeTo12Bits(sample * 32768); });
    return SlotSampleImport{EncodeWav16(quantized, static_cast<std::uint32_t>(targetRate)),
                            static_cast<std::uint32_t>(quantized.size()), truncated};
}

}  // namespace kuv
