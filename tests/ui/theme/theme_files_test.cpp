/*
 * Runs the theme library against a private storage folder: listing built-in and user themes,
 * naming, saving and deleting theme files, and keeping the active theme. The fixture's Save writes
 * the same text, kRed, whatever the name, and leaves its results in saved_ and error_, which later
 * lines of a test read.
 */
#include "ui/theme/theme_files.h"

#include <gmock/gmock.h>

#include "support/private_storage.h"
#include "ui/theme/theme_json.h"

namespace kuv::vst3::winui {
namespace {

using testing::ElementsAre;

// The name in here would show up in a listing only if it won over the file's own name.
constexpr char kRed[] = R"({"name": "Inner", "bg": "#ff0000"})";

std::vector<std::string> Listed(const std::vector<Theme>& themes) {
    std::vector<std::string> texts;
    for (const Theme& theme : themes) {
        texts.push_back(theme.libraryId + "=" + theme.name);
    }
    return texts;
}

class ThemeFiles : public testing::Test {
protected:
    bool Save(const std::string& name) {
        Theme theme = MakeDefaultTheme();
        theme.name = name;
        return SaveThemeFile(kRed, theme, "from/Source.json", saved_, error_);
    }

    test::PrivateStorage storage_;
    Theme saved_;
    std::string error_;
};

TEST_F(ThemeFiles, BuiltInThemesAreTheNumberedFilesOrElseTheDefault) {
    EXPECT_THAT(Listed(LoadBuiltInThemes()), ElementsAre("=Default"));
    for (const char* name :
         {"2.Dark.json", "10.Pale.json", "notes.json", "3.Light.JSON", "4..json"}) {
        storage_.Resources().Write(name, kRed);
    }
    // A file needs a number, a name and a lower-case .json to be listed. The order is by text, so
    // 10 comes before 2.
    EXPECT_THAT(Listed(LoadBuiltInThemes()), ElementsAre("10.Pale=Pale", "2.Dark=Dark"));
}

TEST_F(ThemeFiles, UserThemesGoByTheirFilesAndMatchByTheirLook) {
    for (const char* name :
         {"Themes/B.json", "Themes/a b.json", "Themes/a.json", "Themes/07.夜.json"}) {
        storage_.Write(name, kRed);
    }
    storage_.Write("Themes/broken.json", "{");
    storage_.Write("Themes/other.json", "{}");
    // Case does not count in the order, and names are compared without .json: a space sorts before
    // a dot, so "a b.json" would otherwise precede "a.json". The broken file and the one without
    // theme values are left out.
    EXPECT_THAT(Listed(ListThemes()), ElementsAre("=Default", "07.夜=夜", "a=a", "a b=a b", "B=B"));

    Theme theme = FindThemeByLibraryId("B").value();
    EXPECT_EQ(CurrentThemeId(theme), "B");
    theme.libraryId = "gone";
    // All four files have the same look, so an id that no file has gives the first match in the
    // list.
    EXPECT_EQ(CurrentThemeId(theme), "07.夜");
    ++theme.colors[1];
    EXPECT_FALSE(FindMatchingTheme(theme));
    EXPECT_FALSE(FindThemeByLibraryId(""));
}

TEST_F(ThemeFiles, FileNamesAreSafeAndSplitNoCharacter) {
    EXPECT_EQ(ThemeFileName(" ..a/b:c\n "), "abc");
    EXPECT_EQ(ThemeFileName(". a"), " a");
    EXPECT_EQ(ThemeFileName("..."), "theme");
    // The é takes two bytes in UTF-8, so the text has 121. A cut after byte 120 would leave half a
    // character; the whole of it goes instead.
    EXPECT_EQ(ThemeFileName(std::string(119, 'x') + "é"), std::string(119, 'x'));
}

TEST_F(ThemeFiles, SavesTheTextUnchangedAndDeletesOnlyUserThemes) {
    ASSERT_TRUE(Save(""));
    EXPECT_EQ(storage_.Read("Themes/Source.json"), kRed);
    ASSERT_TRUE(Save("01.夜"));
    EXPECT_EQ(saved_.name, "夜");

    storage_.Write("preferences.json", "{}");
    EXPECT_FALSE(DeleteThemeFile({.libraryId = "../preferences", .isUser = true}));
    EXPECT_FALSE(DeleteThemeFile({.libraryId = "Source"}));
    EXPECT_TRUE(DeleteThemeFile(saved_));
    EXPECT_FALSE(DeleteThemeFile(saved_));
    EXPECT_THAT(Listed(ScanThemeFiles()), ElementsAre("Source=Source"));
}

TEST_F(ThemeFiles, SaysWhyAThemeWasNotSaved) {
    // Windows reserves these device names, even with an extension.
    for (const char* device : {"NUL", "com1.x"}) {
        EXPECT_FALSE(Save(device));
        EXPECT_EQ(error_, "The theme could not be saved.");
    }
    const test::NoStorage none;
    EXPECT_FALSE(Save("Fine"));
    EXPECT_EQ(error_, "No storage folder.");
    EXPECT_FALSE(SaveActiveTheme(saved_));
    EXPECT_FALSE(ActiveThemeFileTime());
}

TEST_F(ThemeFiles, TheActiveThemeSurvivesABadNameAndFallsBackWhenBroken) {
    Theme theme = ParseThemeJson(kRed, MakeDefaultTheme()).value().theme;
    theme.name = "\xFF";
    EXPECT_FALSE(ActiveThemeFileTime());
    ASSERT_TRUE(SaveActiveTheme(theme));
    EXPECT_TRUE(ActiveThemeFileTime());
    EXPECT_TRUE(ThemesEqual(LoadActiveTheme(), theme));
    storage_.Write("PresetStorage/theme.json", "{");
    EXPECT_EQ(LoadActiveTheme().name, "Default");
}

}  // namespace

}  // namespace kuv::vst3::winui
