#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "document/bytes.h"
#include "engine/sample_buffers.h"

namespace kuv {

using DecodedWav16 = Pcm16Buffer;
using ParsedWav = FloatSampleBuffer;

/// The channel that an import keeps. A mono file serves as either.
enum class WavChannel { Left, Right };

/// A complete 16-bit PCM file with a 44-byte header; in mono, the form of every slot's sample.
/// The samples of several channels come interleaved.
[[nodiscard]] Bytes EncodeWav16(std::span<const std::int16_t> samples, std::uint32_t sampleRate,
                                std::uint16_t channels = 1);

/// Reads a slot's sample. Nothing unless it is mono 16-bit PCM with at least one sample, a
/// positive rate and a data chunk that is all there.
[[nodiscard]] std::optional<DecodedWav16> DecodeEmbeddedWav(ByteSpan file);

/// Reads one channel of integer PCM (8, 16, 24 or 32 bits) or float (32 or 64 bits), plain or
/// extensible, unscaled and unclipped. A file that was cut short gives the frames it still has.
/// Nothing for any other format, or without a whole frame.
[[nodiscard]] std::optional<ParsedWav> ParseWav(ByteSpan file, WavChannel channel);

}  // namespace kuv
