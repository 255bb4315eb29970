/*
 * Writes 16-bit PCM files and reads WAV files back through two doors. Both readers let
 * `FindChunks` locate the format and the data, check the format, and then convert the samples.
 * `DecodeEmbeddedWav` takes only the mono form that `EncodeWav16` writes and refuses cut data,
 * while `ParseWav` takes many encodings and makes do with what is left of a cut file.
 */
#include "document/wav.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <string_view>

namespace kuv {
namespace {

constexpr std::size_t kTagSize = 4;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kPlainFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
// The RIFF header, a plain format chunk and the header of the data chunk: 12 + 8 + 16 + 8.
constexpr std::size_t kPlainHeaderSize = 44;

constexpr std::uint16_t kIntegerTag = 1;
constexpr std::uint16_t kFloatTag = 3;
constexpr std::uint16_t kExtensibleTag = 0xFFFE;

// The zeros matter: a file without a usable "fmt " chunk keeps them, and both readers then refuse
// it.
struct WavFormat {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    /// The sub-format of an extensible file, else the same as `tag`.
    std::uint16_t encoding = 0;
};

/// What a file's last "fmt " and "data" chunks say; zeros and no data where it has none.
struct WavChunks {
    WavFormat format;
    ByteSpan data;
};

/// What becomes of a chunk that claims more bytes than the file has left.
enum class CutChunk { Ignore, Shorten };

bool HasTag(ByteSpan bytes, std::size_t offset, std::string_view tag) {
    return AsText(bytes.subspan(offset, kTagSize)) == tag;
}

void AppendTag(Bytes& file, std::string_view tag) {
    std::ranges::copy(AsBytes(tag), std::back_inserter(file));
}

// Needs at least `kPlainFormatSize` bytes, which `FindChunks` checks. The byte rate and block size
// at offsets 8 and 12 are passed over; frame sizes are worked out from the channels and bits
// instead.
WavFormat ReadFormat(ByteSpan chunk) {
    WavFormat format{.tag = ReadLittleEndian<std::uint16_t>(chunk, 0),
                     .channels = ReadLittleEndian<std::uint16_t>(chunk, 2),
                     .sampleRate = ReadLittleEndian<std::uint32_t>(chunk, 4),
                     .bitsPerSample = ReadLittleEndian<std::uint16_t>(chunk, 14)};
    const bool hasSubFormat = format.tag == kExtensibleTag && chunk.size() >= kExtensibleFormatSize;
    // The sub-format identifier starts at 24, and its first two bytes hold the encoding. An
    // extensible chunk too short for it keeps 0xFFFE, which `IsImportable` refuses.
    format.encoding = hasSubFormat ? ReadLittleEndian<std::uint16_t>(chunk, 24) : format.tag;
    return format;
}

WavChunks FindChunks(ByteSpan file, CutChunk cutChunk) {
    WavChunks chunks;
    // The size test comes first because the tag tests read up to byte 12.
    if (file.size() < kPlainHeaderSize || !HasTag(file, 0, "RIFF") || !HasTag(file, 8, "WAVE")) {
        return chunks;
    }
    // The offset has 64 bits, so that a chunk size near 4 GiB cannot wrap it. It grows by at least
    // 8 in each round, which ends the loop even for empty chunks.
    for (std::uint64_t offset = kRiffHeaderSize; offset + kChunkHeaderSize <= file.size();) {
        const std::uint64_t size = ReadLittleEndian<std::uint32_t>(file, offset + kTagSize);
        const ByteSpan rest = file.subspan(offset + kChunkHeaderSize);
        if (size > rest.size() && cutChunk == CutChunk::Ignore) {
            break;
        }
        const ByteSpan content = rest.first(std::min<std::uint64_t>(size, rest.size()));
        if (HasTag(file, offset, "fmt ") && content.size() >= kPlainFormatSize) {
            chunks.format = ReadFormat(content);
        } else if (HasTag(file, offset, "data")) {
            chunks.data = content;
        }
        // Chunks start at even offsets: a size of 5 moves on by 8 + 5 + 1 = 14. The claimed size
        // is used, not the shortened one, so a cut chunk is the last one looked at.
        offset += kChunkHeaderSize + size + size % 2;
    }
    return chunks;
}

// Judges by `encoding`, so plain and extensible files pass alike. It also guarantees whole-byte
// samples and at least one channel, on which the divisions in `ParseWav` rely.
bool IsImportable(const WavFormat& format) {
    const int bits = format.bitsPerSample;
    const bool isInteger =
        format.encoding == kIntegerTag && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool isFloat = format.encoding == kFloatTag && (bits == 32 || bits == 64);
    return (isInteger || isFloat) && format.channels > 0 && format.sampleRate > 0;
}

/// `index` counts the samples of all channels. The format is an importable one.
float ReadPcmSample(ByteSpan data, std::size_t index, const WavFormat& format) {
    const std::size_t width = format.bitsPerSample / 8;
    const ByteSpan sample = data.subspan(index * width, width);
    if (format.encoding == kFloatTag) {
        return width == sizeof(float)
                   ? std::bit_cast<float>(ReadLittleEndian<std::uint32_t>(sample, 0))
                   : static_cast<float>(
                         std::bit_cast<double>(ReadLittleEndian<std::uint64_t>(sample, 0)));
    }
    if (width == 1) {
        // Silence is 128 here: 0 becomes -1, 128 becomes 0 and 255 becomes about 0.992.
        return static_cast<float>(sample[0] - 128) / 128;  // The only unsigned width.
    }
    // Shifted in from the top, every width ends up on the 32-bit scale with its sign.
    std::uint32_t bits = 0;
    for (const std::uint32_t byte : sample) {
        // The lowest byte comes first and is pushed down by the later ones. The 16-bit bytes 00 80
        // give 0x80000000, which the scaling below turns into -1.
        bits = bits >> 8 | byte << 24;
    }
    return static_cast<float>(static_cast<std::int32_t>(bits) * 0x1p-31);
}

}  // namespace

Bytes EncodeWav16(std::span<const std::int16_t> samples, std::uint32_t sampleRate,
                  std::uint16_t channels) {
    constexpr std::uint16_t kBitsPerSample = 16;
    const auto bytesPerFrame = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const auto dataSize = static_cast<std::uint32_t>(samples.size_bytes());

    Bytes file;
    file.reserve(kPlainHeaderSize + dataSize);
    AppendTag(file, "RIFF");
    // The RIFF size leaves out its own tag and size field: 100 mono samples make 200 data bytes, a
    // size of 236 and a file of 244.
    AppendLittleEndian<std::uint32_t>(
        file, std::uint32_t{kPlainHeaderSize - kChunkHeaderSize} + dataSize);
    AppendTag(file, "WAVE");
    AppendTag(file, "fmt ");
    AppendLittleEndian<std::uint32_t>(file, kPlainFormatSize);
    AppendLittleEndian<std::uint16_t>(file, kIntegerTag);
    AppendLittleEndian<std::uint16_t>(file, channels);
    AppendLittleEndian<std::uint32_t>(file, sampleRate);
    AppendLittleEndian<std::uint32_t>(file, sampleRate * bytesPerFrame);
    AppendLittleEndian<std::uint16_t>(file, bytesPerFrame);
    AppendLittleEndian<std::uint16_t>(file, kBitsPerSample);
    AppendTag(file, "data");
    AppendLittleEndian<std::uint32_t>(file, dataSize);
    // Two bytes per sample keep the data size even, so no padding byte has to follow.
    for (const std::int16_t sample : samples) {
        AppendLittleEndian<std::int16_t>(file, sample);
    }
    return file;
}

std::optional<DecodedWav16> DecodeEmbeddedWav(ByteSpan file) {
    // With `Ignore`, a cut data chunk leaves `data` empty, and the count of 0 below refuses the
    // file.
    const auto [format, data] = FindChunks(file, CutChunk::Ignore);
    // Tests `tag` rather than `encoding`, so an extensible file is refused even when it holds
    // 16-bit PCM.
    const bool isMono16 =
        format.tag == kIntegerTag && format.channels == 1 && format.bitsPerSample == 16;
    // As a signed number, a rate of 2^31 or more is negative and is refused along with 0.
    const bool hasPositiveRate = static_cast<std::int32_t>(format.sampleRate) > 0;
    const std::size_t count = data.size() / sizeof(std::int16_t);
    if (!isMono16 || !hasPositiveRate || count == 0) {
        return std::nullopt;
    }
    DecodedWav16 decoded{std::vector<std::int16_t>(count), format.sampleRate};
    for (std::size_t i = 0; i < count; ++i) {
        decoded.samples[i] = ReadLittleEndian<std::int16_t>(data, i * sizeof(std::int16_t));
    }
    return decoded;
}

std::optional<ParsedWav> ParseWav(ByteSpan file, WavChannel channel) {
    const auto [format, data] = FindChunks(file, CutChunk::Shorten);
    if (!IsImportable(format)) {
        return std::nullopt;
    }
    const std::size_t channels = format.channels;
    // Only whole frames count: 24-bit stereo takes 6 bytes a frame, so 100 bytes give 16 frames
    // and the last 4 bytes are dropped.
    const std::size_t frames = data.size() / (channels * format.bitsPerSample / 8);
    if (frames == 0) {
        return std::nullopt;
    }
    // `Right` means the second channel; channels beyond that are never read.
    const std::size_t kept = channel == WavChannel::Right && channels > 1 ? 1 : 0;
    ParsedWav parsed{std::vector<float>(frames), static_cast<double>(format.sampleRate)};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        parsed.samples[frame] = ReadPcmSample(data, frame * channels + kept, format);
    }
    return parsed;
}

}  // namespace kuv
