/*
 * Builds WAV files byte by byte and checks the encoder, two readers and the import that turns a
 * file into a slot sample. Words makes the little-endian fields, Chunk frames them, and Riff or
 * Wav joins the chunks into a file. ParseWav accepts many encodings and gives one channel as
 * floats, while DecodeEmbeddedWav accepts plain 16-bit mono integer files. Several tests give both
 * readers the same bytes to show where they differ.
 */
#include "document/wav.h"

#include <bit>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "document/sample_import.h"

namespace kuv {
namespace {

using namespace std::string_literals;
using Floats = std::vector<float>;
using Pcm = std::vector<std::int16_t>;

constexpr int kInteger = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;

/// Each value as `width` little-endian bytes.
std::string Words(std::size_t width, std::initializer_list<std::int64_t> values) {
    std::string bytes;
    for (const std::int64_t value : values) {
        for (std::size_t i = 0; i < width; ++i) {
            // The cast keeps the low eight bits, and shifting a negative value copies its sign, so
            // -32768 at width 2 becomes 00 80.
            bytes += static_cast<char>(value >> (8 * i));
        }
    }
    return bytes;
}

std::string FloatWords(const Floats& values) {
    std::string bytes;
    for (const float value : values) {
        bytes += Words(4, {std::bit_cast<std::int32_t>(value)});
    }
    return bytes;
}

std::string Chunk(const char* tag, const std::string& content) {
    // The size field leaves out the padding byte: "odd" is stored with size 3 and followed by one
    // zero.
    return tag + Words(4, {std::ssize(content)}) + content + std::string(content.size() % 2, '\0');
}

struct Format {
    int tag = kInteger;
    int bits = 16;
    int channels = 1;
    std::int64_t rate = 32000;
    std::string extension = {};
};

/// The byte rate and the block alignment are left 0: no reader may rely on them.
std::string FormatChunk(const Format& format) {
    return Chunk("fmt ", Words(2, {format.tag, format.channels}) + Words(4, {format.rate, 0}) +
                             Words(2, {0, format.bits}) + format.extension);
}

Format Extensible(Format format) {
    // The real tag moves to the start of the subformat field and has to be copied before the next
    // line overwrites it. The rest of the subformat stays zero.
    format.extension = Words(2, {22, 0, 0, 0, format.tag, 0, 0, 0, 0, 0, 0, 0});
    format.tag = kExtensible;
    return format;
}

Bytes Riff(const std::string& chunks) {
    // The s suffix keeps the zero bytes, at which a plain literal would end when made into a
    // string. They leave the RIFF size at 0, so a reader that relied on it would fail.
    const std::string file = "RIFF\0\0\0\0WAVE"s + chunks;
    return {file.begin(), file.end()};
}

Bytes Wav(const Format& format, const std::string& data) {
    return Riff(FormatChunk(format) + Chunk("data", data));
}

/// Empty when the file is refused.
Floats Parsed(ByteSpan file, WavChannel channel = WavChannel::Left) {
    return ParseWav(file, channel).value_or(ParsedWav{}).samples;
}

/// Empty when the file is refused.
Pcm Embedded(ByteSpan file) {
    return DecodeEmbeddedWav(file).value_or(DecodedWav16{}).samples;
}

SlotSampleImport Imported(ByteSpan file) {
    return DecodeWavToSlotSample(file, WavChannel::Left, 30, 32000).value();
}

TEST(Wav, TheEncoderWritesThePlainHeaderAndTheEmbeddedReaderReadsItBack) {
    const Pcm samples{1, -32768, 32767};
    const Bytes file = EncodeWav16(samples, 32000);
    // The RIFF size counts what follows its own field: 50 bytes less 8 is 42. The byte rate is
    // 32000 * 2.
    EXPECT_EQ(AsText(file), "RIFF" + Words(4, {42}) + "WAVEfmt " + Words(4, {16}) +
                                Words(2, {1, 1}) + Words(4, {32000, 64000}) + Words(2, {2, 16}) +
                                "data" + Words(4, {6}) + Words(2, {1, -32768, 32767}));
    const DecodedWav16 decoded = DecodeEmbeddedWav(file).value();
    EXPECT_EQ(decoded.samples, samples);
    EXPECT_EQ(decoded.sampleRate, 32000u);
    EXPECT_EQ(Int16ToFloat(samples), (Floats{0x1p-15f, -1, 1 - 0x1p-15f}));
}

TEST(Wav, EveryEncodingDecodesPlainOrExtensible) {
    struct Case {
        Format format;
        std::string data;
        Floats samples;
    };
    // Eight-bit samples are unsigned around 128, so 255 gives 127/128. The wider integers are
    // signed and divided by their full scale; 0x7FFFFFFF then rounds to 1 as a float. Float
    // samples beyond 1 are kept.
    const Case cases[] = {
        {{kInteger, 8}, Words(1, {0, 128, 255}), {-1, 0, 0.9921875f}},
        {{kInteger, 16}, Words(2, {-32768, 1, 16384}), {-1, 0x1p-15f, 0.5f}},
        {{kInteger, 24}, Words(3, {-0x800000, -1, 0x400000}), {-1, -0x1p-23f, 0.5f}},
        {{kInteger, 32}, Words(4, {-0x40000000, 1, 0x7FFFFFFF}), {-0.5f, 0x1p-31f, 1}},
        {{kFloat, 32}, FloatWords({-2.5f, 0.1f}), {-2.5f, 0.1f}},
        {{kFloat, 64}, Words(8, {std::bit_cast<std::int64_t>(-0.1)}), {-0.1f}},
    };
    for (const auto& [format, data, samples] : cases) {
        EXPECT_EQ(Parsed(Wav(format, data)), samples) << format.bits;
        EXPECT_EQ(Parsed(Wav(Extensible(format), data)), samples) << format.bits;
    }
}

TEST(Wav, RightIsTheSecondChannelOrTheOnlyOne) {
    // At four channels these nine values make two whole frames, and the ninth is dropped.
    const std::string data = FloatWords({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(Parsed(Wav({kFloat, 32, 4}, data), WavChannel::Left), (Floats{1, 5}));
    EXPECT_EQ(Parsed(Wav({kFloat, 32, 4}, data), WavChannel::Right), (Floats{2, 6}));
    EXPECT_EQ(Parsed(Wav({kFloat, 32}, FloatWords({1, 2})), WavChannel::Right), (Floats{1, 2}));
}

TEST(Wav, UnsupportedFormatsAreRefused) {
    const std::string data(16, '\1');
    const Format unreadable[] = {
        {kInteger, 64},  {kInteger, 12}, {kInteger, 0},
        {kFloat, 16},    {.tag = 2},     {.channels = 0},
        {.channels = 9}, {.rate = 0},    {.tag = kExtensible, .extension = Words(2, {0})}};
    for (const Format& format : unreadable) {
        EXPECT_FALSE(ParseWav(Wav(format, data), WavChannel::Left)) << &format - unreadable;
        EXPECT_FALSE(DecodeEmbeddedWav(Wav(format, data))) << &format - unreadable;
    }
    const Format importOnly[] = {{.bits = 8},     {.bits = 24},         {kFloat, 32},
                                 {.channels = 2}, {.rate = 0x80000000}, Extensible({})};
    for (const Format& format : importOnly) {
        EXPECT_TRUE(ParseWav(Wav(format, data), WavChannel::Left)) << &format - importOnly;
        EXPECT_FALSE(DecodeEmbeddedWav(Wav(format, data))) << &format - importOnly;
    }
    // These are the first letters of RIFF, WAVE, fmt and data in a plain file; the last is at 12 +
    // 8 + 16 = 36. Changing either of the last two turns the chunk into an unknown one.
    for (const std::size_t tagByte : {0, 8, 12, 36}) {
        Bytes file = Wav({}, data);
        file[tagByte] = 'x';
        EXPECT_FALSE(ParseWav(file, WavChannel::Left)) << tagByte;
        EXPECT_FALSE(DecodeEmbeddedWav(file)) << tagByte;
    }
}

TEST(Wav, OtherChunksAreSkippedAndTheLastFormatAndDataCount) {
    // The 16-bit format comes after the data it describes and still applies. The five-byte format
    // chunk is too short to replace it, and the odd fifth data byte is dropped.
    const Bytes file = Riff(Chunk("LIST", "odd") + FormatChunk({.bits = 8}) + Chunk("data", "xx") +
                            Chunk("data", Words(2, {16384, -16384}) + "x") + FormatChunk({}) +
                            Chunk("fmt ", "short"));
    EXPECT_EQ(Embedded(file), (Pcm{16384, -16384}));
    EXPECT_EQ(Parsed(file), (Floats{0.5f, -0.5f}));
}

TEST(Wav, ACutFileImportsAsFarAsItGoesButIsNoSlotSample) {
    const Bytes whole = Wav({}, Words(2, {1, 2, 3}));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const Bytes cut(whole.begin(), whole.begin() + size);
        EXPECT_FALSE(DecodeEmbeddedWav(cut)) << size;
        // The header takes 44 bytes and a sample two, so a cut at 47 yields one sample.
        EXPECT_EQ(Parsed(cut).size(), size < 44 ? 0 : (size - 44) / 2) << size;
    }
}

TEST(Wav, AChunkSizeThatWouldWrapAround32BitsEndsTheWalk) {
    // Adding the 8 header bytes to the junk size gives 2^32, which is 0 in 32 bits, so a wrapped
    // sum would lead back to the same chunk. The walk has to end there and keep the data found
    // earlier.
    const Bytes file = Riff(FormatChunk({}) + Chunk("data", Words(2, {16384})) + "junk" +
                            Words(4, {0xFFFFFFF8}) + Chunk("data", "xx"));
    EXPECT_EQ(Embedded(file), (Pcm{16384}));
    EXPECT_EQ(Parsed(file), (Floats{0.5f}));
}

TEST(SampleImport, QuantisesToTwelveBits) {
    using Limits = std::numeric_limits<float>;
    const Floats source{
        1, -1, 0, 0.0004f, -0.0004f, -2.5f / 2048, Limits::infinity(), Limits::quiet_NaN()};
    // Steps are 1/2048, stored as multiples of 16: 0.0004 * 2048 = 0.82 rounds to 1 and gives 16,
    // while -2.5 rounds away from zero to -3 and gives -48. The top is 2047 * 16 = 32752, and NaN
    // gives the lowest value.
    EXPECT_EQ(Embedded(Imported(Wav({kFloat, 32}, FloatWords(source))).wavBytes),
              (Pcm{32752, -32768, 0, 16, -16, -48, 32752, -32768}));
}

TEST(SampleImport, KeepsThirtySecondsAt32000Hertz) {
    struct Case {
        std::int64_t rate;
        std::size_t frames;
        std::uint32_t count;
        bool truncated;
    };
    // At 48000 Hz, 1,440,000 frames last exactly 30 seconds, and one more is cut off. In the last
    // case a limit kept in 32 bits would be 14 frames, and the 8000 would wrongly count as too
    // long.
    for (const Case& c : {Case{44100, 44100, 32000, false},
                          {48000, 1'440'000, 960'000, false},
                          {48000, 1'440'001, 960'000, true},
                          {1, 1000, 960'000, true},
                          {143'165'577, 8000, 2, false}}) {  // 30 seconds of it are 2^32 + 14.
        const auto imported =
            Imported(Wav({.bits = 8, .rate = c.rate}, std::string(c.frames, 'x')));
        EXPECT_EQ(imported.sampleCount, c.count) << c.rate;
        EXPECT_EQ(imported.truncated, c.truncated) << c.rate;
        const DecodedWav16 stored = DecodeEmbeddedWav(imported.wavBytes).value();
        EXPECT_EQ(stored.samples.size(), c.count) << c.rate;
        EXPECT_EQ(stored.sampleRate, 32000u);
    }
}

}  // namespace
}  // namespace kuv
