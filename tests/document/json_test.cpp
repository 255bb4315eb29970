/*
 * Pins down the strict rules of the JSON helpers: which texts parse, how deep they may nest, what
 * counts as an integer and how bad bytes are written.
 */
#include "document/json.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

std::string NestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json, OnlyAWholeStrictObjectParsesAsOne) {
    EXPECT_TRUE(ParseJsonObject(" {} \n"));
    EXPECT_FALSE(ParseJsonObject({}));
    for (const char* text : {"{", "[]", "5", R"({"a":1,})", "{} x", "{/**/}", R"({"a":1e999})"}) {
        EXPECT_FALSE(ParseJsonObject(text)) << text;
    }
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL bytes. A parser that stopped at the first one would take the
    // first two texts for a complete {}.
    for (const std::string_view text : {"{}\0 x"sv, "{}\0"sv, "{\"a\": \"\0\"}"sv}) {
        EXPECT_FALSE(ParseJsonObject(text)) << text.substr(0, text.find('\0')) << " NUL";
    }
}

TEST(Json, NestingDeeperThan64IsNotJson) {
    EXPECT_TRUE(ParseJson(NestedArrays(64)));
    EXPECT_FALSE(ParseJson(NestedArrays(65)));
    // The text is well formed, so depth alone refuses it; recursion over 200,000 levels could
    // exhaust the stack.
    EXPECT_FALSE(ParseJsonObject(R"({"a":)" + NestedArrays(200'000) + R"(,"b":1})"));
}

TEST(Json, AnIntegerKeepsItsLow32BitsAndNothingElseIsOne) {
    const Json object = *ParseJson(
        R"({"wide":4294967301,"top":18446744073709551615,"minus":-7,"float":5.0,"text":"5"})");
    // 4294967301 is 2^32 + 5, so its low 32 bits are 5; the next value is 2^64 - 1, whose low bits
    // are all set and read as -1.
    EXPECT_EQ(FindInt(object, "wide"), 5);
    EXPECT_EQ(FindInt(object, "top"), -1);
    EXPECT_EQ(FindInt(object, "minus"), -7);
    for (const char* key : {"float", "text", "absent"}) {
        std::int32_t field = 42;
        EXPECT_FALSE(ReadJsonInt(object, key, field)) << key;
        EXPECT_EQ(field, 42) << key;
    }
    EXPECT_EQ(FindInt(Json::array({1}), "wide"), std::nullopt);
}

TEST(Json, TheWriterKeepsUtf8AndReplacesBadBytes) {
    // 0xBA cannot stand alone in UTF-8 and becomes U+FFFD. The keys come out sorted, whatever
    // order they were given in.
    EXPECT_EQ(JsonToText(Json{{"b", "é"}, {"a", "x\xBAy"}}), "{\"a\":\"x\uFFFDy\",\"b\":\"é\"}");
}

}  // namespace
}  // namespace kuv
