/*
 * Checks UTF-8 validation, cutting, stepping and path conversion, mostly on one string whose
 * characters start at bytes 0, 1, 3 and 6 and which ends at 10. The expected offsets are these
 * boundaries.
 */
#include "document/utf8.h"

#include <vector>

#include <gtest/gtest.h>

namespace kuv {
namespace {

// Characters of one, two, three and four bytes.
constexpr std::string_view kMixed = "aéド🥁";

TEST(Utf8, OnlyWellFormedTextIsValid) {
    // The last two are U+D7FF, just below the surrogates, and U+10FFFF, the highest code point.
    for (const char* text : {"", "aéド🥁", "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
    // In turn: stray or missing continuation bytes, overlong forms, the surrogate U+D800, a value
    // beyond U+10FFFF and a five-byte form.
    for (const char* text :
         {"\x80", "a\xBA", "\xC3", "\xE3\x83z", "\xC3\xA9\xA9", "\xC0\xAF", "\xE0\x9F\xBF",
          "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(text)) << testing::PrintToString(text);
    }
}

TEST(Utf8, ACutFallsBackToACharacterBoundary) {
    // Indexed by the limit: 2 falls inside the second character and keeps 1 byte, and 11 exceeds
    // the text and keeps all 10.
    const std::vector<std::size_t> keptBytes{0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 10};
    for (std::size_t limit = 0; limit < keptBytes.size(); ++limit) {
        EXPECT_EQ(CutUtf8(kMixed, limit), kMixed.substr(0, keptBytes[limit])) << limit;
    }
}

TEST(Utf8, SteppingVisitsEachCharacterAndStopsAtTheEnds) {
    for (const auto& [start, end] : {std::pair{0u, 1u}, {1, 3}, {3, 6}, {6, 10}}) {
        EXPECT_EQ(NextCharacter(kMixed, start), end);
        EXPECT_EQ(PreviousCharacter(kMixed, end), start);
    }
    EXPECT_EQ(NextCharacter(kMixed, 10), 10u);
    EXPECT_EQ(PreviousCharacter(kMixed, 0), 0u);
}

TEST(Utf8, PathsConvertWithoutLossAndSurviveBadBytes) {
    EXPECT_EQ(PathFromUtf8(kMixed), std::filesystem::path{u8"aéド🥁"});
    EXPECT_EQ(PathToUtf8(u8"aéド🥁"), kMixed);
    EXPECT_EQ(PathToUtf8(PathFromUtf8("")), "");
    // The byte 0xFF occurs in no valid UTF-8, yet the extension must still be found.
    EXPECT_EQ(PathFromUtf8("\xFF.wav").extension(), ".wav");
}

}  // namespace
}  // namespace kuv
