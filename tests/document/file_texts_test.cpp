/*
 * Checks the text helpers for sizes, percent escapes, display names, numeric prefixes and WAV
 * extensions with literal inputs chosen where the result changes.
 */
#include "document/file_texts.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(FileTexts, SizesChangeTheirUnitAtTheLimits) {
    EXPECT_EQ(FormatByteSize(1023), "1023 B");
    EXPECT_EQ(FormatByteSize(1024), "1 KB");
    // The unit follows the byte count and not the rounded number: 1,048,575 / 1024 is 1023.999,
    // which rounds to 1024 but stays in KB.
    EXPECT_EQ(FormatByteSize(1'048'575), "1024 KB");
    EXPECT_EQ(FormatByteSize(1'048'576), "1.0 MB");
    EXPECT_EQ(FormatDecimalByteSize(400), "0 KB");
    EXPECT_EQ(FormatDecimalByteSize(999'999), "1000 KB");
    EXPECT_EQ(FormatDecimalByteSize(1'000'000), "1.0 MB");
    EXPECT_EQ(FormatDecimalByteSize(15'360'000), "15.4 MB");
}

TEST(FileTexts, PercentDecodingTouchesOnlyWholeEscapesThatGiveText) {
    EXPECT_EQ(PercentDecode("a%2Fb%2fc+%C3%A9%20"), "a/b/c+é ");
    EXPECT_EQ(PercentDecode("%2520"), "%20");
    // One bad escape leaves the whole text as it was, even the good %20 of the last case. %Ba is
    // valid hexadecimal, but the byte 0xBA alone is not UTF-8.
    for (const char* text : {"50%", "%4", "%4G", "%-1", "%+1", "100%Bass", "%20100%Bass"}) {
        EXPECT_EQ(PercentDecode(text), text);
    }
}

TEST(FileTexts, ADisplayNameHasNoFolderExtensionOrSplitCharacter) {
    for (const auto& [path, name] : {std::pair{R"( C:\Kits.old\ Kick 1.2 .wav )", "Kick 1.2"},
                                     {"kits.old/snare", "snare"},
                                     {"kits/.hidden", ".hidden"},
                                     {"kits/", ""},
                                     {" \t", ""}}) {
        EXPECT_EQ(DisplayNameFromPath(path), name);
    }
    EXPECT_EQ(DisplayNameFromPath(std::string(100, 'a')), std::string(80, 'a'));
    // The limit counts bytes: 79 letters and the two bytes of é make 81, so é is dropped whole
    // instead of being split.
    EXPECT_EQ(DisplayNameFromPath(std::string(79, 'a') + "é.wav"), std::string(79, 'a'));
}

TEST(FileTexts, ANumericPrefixIsDigitsAndADotBeforeAName) {
    std::string stripped;
    EXPECT_TRUE(StripNumericPrefix("01.Dark.2", stripped));
    EXPECT_EQ(stripped, "Dark.2");
    for (const char* name : {"Dark", "1a.Dark", ".Dark", "12.", "12"}) {
        EXPECT_FALSE(StripNumericPrefix(name, stripped));
        // A refusal still fills the output, with the unchanged name.
        EXPECT_EQ(stripped, name);
    }
}

TEST(FileTexts, TheWavExtensionIsTheLastOneInAnyCase) {
    EXPECT_TRUE(HasWavExtension("kick.WAV"));
    EXPECT_TRUE(HasWavExtension("kick.Wave"));
    EXPECT_FALSE(HasWavExtension("kick.wav.bak"));
    EXPECT_FALSE(HasWavExtension(".wav"));
}

}  // namespace
}  // namespace kuv
