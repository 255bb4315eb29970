/*
 * Checks encoding, decoding and the test for canonical text against each other. Decoding is
 * lenient about blanks and padding, while IsCanonicalBase64 must accept just the text that
 * encoding would write.
 */
#include "document/base64.h"

#include <numeric>

#include <gtest/gtest.h>

namespace kuv {
namespace {

std::string Decoded(std::string_view text) {
    const auto bytes = Base64Decode(text);
    // The marker keeps a refusal apart from a text that decodes to no bytes.
    return bytes ? std::string{AsText(*bytes)} : "<refused>";
}

TEST(Base64, MatchesTheExamplesOfRfc4648) {
    for (const auto& [plain, encoded] : {std::pair{"", ""},
                                         {"f", "Zg=="},
                                         {"fo", "Zm8="},
                                         {"foo", "Zm9v"},
                                         {"foobar", "Zm9vYmFy"},
                                         {"\xFB\xFF", "+/8="}}) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(Decoded(encoded), plain);
    }
}

TEST(Base64, EveryByteValueComesBack) {
    Bytes bytes(1000);
    // The values wrap after 255; 1000 is 3 * 333 + 1, so the last group is a partial one.
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
}

TEST(Base64, SkipsBlanksAndPaddingButRefusesOtherCharacters) {
    EXPECT_EQ(Decoded("=Zm 9v\r\nY=g"), "foob");
    // One character carries six bits, too few for a byte.
    EXPECT_EQ(Decoded("Z"), "");
    for (const char* text : {"Zm\t9v", "Zm-v", "Zm9_", "Zm9\xC3"}) {
        EXPECT_EQ(Decoded(text), "<refused>") << text;
    }
}

TEST(Base64, ATextIsCanonicalWhenEncodingWhatItDecodesToWritesItAgain) {
    // "Zh==" and "Zm9=" decode as "Zg==" and "Zm8=" do: their spare bits are dropped.
    for (const std::string_view text :
         {"", "Zg==", "Zm8=", "Zm9v", "+/8=", "Zm9vYmFy", "Zh==", "Zm9=", "Zg=", "Zg", "Zm9vY",
          "Z===", "====", "Zm 9", "Zm9v\n", "=Zm9", "Zg=a", "Zm\\/v", "Zm9\xC3\xA9"}) {
        const auto bytes = Base64Decode(text);
        // A refused text counts as not canonical; "Zg=" decodes but is written again as "Zg==".
        EXPECT_EQ(IsCanonicalBase64(text), bytes && Base64Encode(*bytes) == text) << text;
    }
}

TEST(Base64, EveryCharacterIsJudgedWhereverItStandsInALongText) {
    // 301 is 3 * 100 + 1, so the text has 404 characters and ends in "==". The one at size() - 3
    // holds two bits of data and four spare ones that must be zero.
    Bytes bytes(301);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    const std::string canonical = Base64Encode(bytes);
    ASSERT_TRUE(IsCanonicalBase64(canonical));
    // At the start, inside a group of eight, and last before the padding.
    for (const std::size_t at : {std::size_t{0}, std::size_t{13}, canonical.size() - 3}) {
        for (int character = 0; character < 256; ++character) {
            std::string text = canonical;
            text[at] = static_cast<char>(character);
            const auto decoded = Base64Decode(text);
            EXPECT_EQ(IsCanonicalBase64(text), decoded && Base64Encode(*decoded) == text)
                << character << " at " << at;
        }
    }
}

}  // namespace
}  // namespace kuv
