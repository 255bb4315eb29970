#pragma once

#include <cstdint>
#include <optional>

#include "document/bytes.h"
#include "document/wav.h"

namespace kuv {

struct SlotSampleImport {
    /// A complete mono 16-bit WAV file.
    Bytes wavBytes;
    std::uint32_t sampleCount = 0;
    /// The source was longer than the time limit, and only its beginning was kept.
    bool truncated = false;
};

/// Turns any file that `ParseWav` reads into a slot sample: at most `maxSeconds` of one channel
/// at `targetRate` Hz, on 12-bit steps. Nothing for other files, or when no sample remains.
[[nodiscard]] std::optional<SlotSampleImport> DecodeWavToSlotSample(ByteSpan file,
                                                                    WavChannel channel,
                                                                    int maxSeconds, int targetRate);

}  // namespace kuv
