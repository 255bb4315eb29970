/*
 * Pins down how names become file names, folder names and export labels, as tables of input and
 * expected text. Encoding can be undone, so `PercentDecode` must give the name back, whereas the
 * cleaning functions replace or drop characters for good. Which characters go, and whether the
 * length is limited, depends on the use.
 */
#include "storage/preset_names.h"

#include <gtest/gtest.h>

#include "document/file_texts.h"

namespace kuv::test {
namespace {

using Case = std::pair<std::string, std::string>;

TEST(PresetNames, FileNamesEncodeWhatAFileSystemRefusesAndDecodeAgain) {
    // The percent sign is encoded too, or decoding could not tell it from an escape. Windows
    // reserves device names such as AUX and COM1 even with an extension, so their first letter is
    // encoded: "A" becomes `%41`.
    for (const auto& [name, stem] : {
             Case{"Bäss -_()[]{}.,;!'&+=@#$^~", "Bäss -_()[]{}.,;!'&+=@#$^~"},
             Case{"\"%*/:<>?\\`|\t\x7F", "%22%25%2A%2F%3A%3C%3E%3F%5C%60%7C%09%7F"},
             Case{"..", "%2E."},
             Case{"Aux", "%41ux"},
             Case{"com1.old", "%63om1.old"},
         }) {
        EXPECT_EQ(PresetFileName(name), stem + ".json");
        EXPECT_EQ(PercentDecode(stem), name);
    }
}

TEST(PresetNames, FolderNamesNeverEndInADotOrABlank) {
    // No extension follows here, so the last character counts: ".." has both dots encoded, while
    // as a file name it needs the first alone.
    for (const auto& [name, folder] : {Case{"etc.", "etc%2E"}, Case{"a  ", "a %20"},
                                       Case{"..", "%2E%2E"}, Case{"NUL", "%4EUL"}}) {
        EXPECT_EQ(PresetFolderName(name), folder);
    }
}

TEST(PresetNames, TypedNamesAreCleanedByTheRuleOfTheirUse) {
    EXPECT_EQ(CleanSaveName(" Bass: Deep/1\t"), "Bass- Deep-1");
    EXPECT_EQ(CleanSaveName("C:\\x"), "C-\\x");
    EXPECT_EQ(CleanNewFolderName("  .a\\b  "), "-a-b");
    EXPECT_EQ(CleanImportDestination(" .mix/one: "), "-mix-one-");

    // The limit is 30 bytes, not letters: 29 and "y" fit, but "ä" takes two bytes in UTF-8 and is
    // dropped whole rather than split. A new folder's name is not cut at 31.
    const std::string head(29, 'x');
    EXPECT_EQ(CleanSaveName(head + "yz"), head + "y");
    EXPECT_EQ(CleanSaveName(head + "ä"), head);
    EXPECT_EQ(CleanImportDestination(head + "yz"), head + "y");
    EXPECT_EQ(CleanNewFolderName(head + "yz"), head + "yz");

    EXPECT_TRUE(IsReservedFolderName("HOME"));
    EXPECT_TRUE(IsReservedFolderName("factory"));
    EXPECT_FALSE(IsReservedFolderName("Homes"));
}

TEST(PresetNames, ExportLabelsAreHarmless) {
    using namespace std::string_literals;
    // The `s` suffix keeps the text after the embedded null character, where a plain literal would
    // end.
    for (const auto& [name, label] : {
             Case{" a/b:c\\d\n", "a-b-c-d"},
             Case{".hidden", "hidden"},
             Case{"a\0b*?\"<>|"s, "a-b------"},
             Case{"end. .", "end"},
             Case{"nul", "_nul"},
             Case{"...", "fallback"},
             Case{" ", "fallback"},
         }) {
        EXPECT_EQ(SanitizeExportName(name, "fallback"), label);
    }
}

}  // namespace
}  // namespace kuv::test
