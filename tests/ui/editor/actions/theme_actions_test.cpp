/*
 * Tests how a theme is applied, shared between editors, added from a file and deleted. Applying a
 * theme records it as the active one in the storage folder, and another editor picks it up in its
 * own Tick, which looks at the file at most once a second. An editor whose preset chose a theme
 * stops following. Time is the feedback's nowMs, so a test moves the clock first and then calls
 * Tick.
 */
#include "ui/editor/actions/theme_actions.h"

#include <gmock/gmock.h>

#include "ui/editor/actions/library_rig.h"
#include "ui/theme/theme_files.h"

namespace kuv::vst3 {
namespace {

using test::LibraryRig;
using winui::Theme;

constexpr char kRed[] = R"({"name": "Red", "bg": "#ff0000"})";
constexpr char kBlue[] = R"({"name": "Blue", "bg": "#0000ff"})";

/// A second instance shares the storage folder with the first.
struct TwoEditors : LibraryRig {
    // Members are built in this order, and each of the later ones takes earlier ones, so the order
    // has to stay. The second editor has its own clock in otherFeedback, apart from that of the
    // first.
    test::FakeFeedback otherFeedback;
    test::EngineRig otherEngine;
    EngineLink otherLink{otherEngine.engine.get()};
    EditorDocument otherDocument{otherLink, [this] { return otherFeedback.nowMs; }};
    OneShotModes otherModes{otherFeedback};
    StatusLine otherStatus;
    ActionContext otherContext{otherLink, otherDocument, otherFeedback, otherModes, otherStatus};
    ThemeActions other{otherContext};

    // The theme must be in the storage folder already; value() throws when none is found.
    Theme Listed(const char* libraryId) const {
        return winui::FindThemeByLibraryId(libraryId).value();
    }
};

TEST(ThemeActions, AnAppliedThemeIsFollowedByASecondInstanceWithinASecond) {
    TwoEditors rig;
    rig.storage.Write("Themes/Red.json", kRed);
    // The first tick sets the time of the last look. 500 ms later it is too soon for another, and
    // after 1001 ms in all the file is read.
    rig.otherFeedback.nowMs = 10'000;
    rig.other.Tick();

    rig.library.themes.Apply(rig.Listed("Red"));
    EXPECT_EQ(rig.feedback.status, (test::FakeFeedback::Texts{"THEME", "Red"}));
    rig.otherFeedback.nowMs += 500;
    rig.other.Tick();
    EXPECT_EQ(rig.other.Current().name, "Default") << "the file is looked at once a second";
    rig.otherFeedback.nowMs += 501;
    rig.other.Tick();
    EXPECT_EQ(rig.other.Current().name, "Red");
    EXPECT_EQ(rig.other.Palette().colors, winui::ResolveThemePalette(rig.Listed("Red")).colors);
}

TEST(ThemeActions, AFollowerWhoseThemeFileIsDeletedTakesTheFirstBuiltInTheme) {
    TwoEditors rig;
    rig.storage.Write("Themes/Red.json", kRed);
    rig.library.themes.Apply(rig.Listed("Red"));
    rig.otherFeedback.nowMs = 10'000;
    rig.other.Tick();
    // The second editor must really be following before the active file goes away; otherwise the
    // later check would prove nothing.
    ASSERT_EQ(rig.other.Current().name, "Red");

    std::filesystem::remove(ActiveThemePath());
    rig.otherFeedback.nowMs += 1001;
    rig.other.Tick();
    EXPECT_EQ(rig.other.Current().name, winui::BuiltInThemes().front().name);
}

TEST(ThemeActions, AnInstanceWhosePresetChoseAThemeDoesNotFollow) {
    TwoEditors rig;
    rig.storage.Write("Themes/Red.json", kRed);
    rig.storage.Write("Themes/Blue.json", kBlue);
    // Blue comes from the preset, so the later Apply must not reach this editor, although 2000 ms
    // are more than enough for a look at the file.
    ASSERT_TRUE(rig.other.FollowPresetTheme("Blue"));
    rig.library.themes.Apply(rig.Listed("Red"));
    rig.otherFeedback.nowMs += 2000;
    rig.other.Tick();
    EXPECT_EQ(rig.other.Current().name, "Blue");
}

TEST(ThemeActions, AddedThemesAreFiledAppliedAndDeletedAgain) {
    LibraryRig rig;
    ThemeActions& themes = rig.library.themes;
    themes.AddTheme();
    // Answers the file dialog that AddTheme opened. The theme is listed by the name within the
    // file, "Blue", and not as "my blue".
    rig.Choose(rig.outside.Write("my blue.json", kBlue));
    EXPECT_EQ(themes.Current().name, "Blue");
    EXPECT_EQ(themes.SettingsRow(), (SettingsThemeRow{.name = "Blue", .deletable = true}));
    EXPECT_EQ(winui::LoadActiveTheme().name, "Blue");

    themes.RequestDelete();
    EXPECT_EQ(rig.feedback.question.second, "Delete theme \"Blue\" ?");
    rig.Confirm();
    // Deleting the theme in use falls back to the first built-in one, for which a second request
    // asks no question.
    EXPECT_EQ(themes.Current().name, winui::BuiltInThemes().front().name);
    EXPECT_FALSE(winui::FindThemeByLibraryId("Blue"));
    themes.RequestDelete();
    EXPECT_FALSE(rig.feedback.confirm) << "a built-in theme is not deleted";
}

TEST(ThemeActions, AFileThatIsNoThemeIsToldWhy) {
    LibraryRig rig;
    ThemeActions& themes = rig.library.themes;
    const auto messageFor = [&](const std::string& name, const std::string& text) {
        themes.AddTheme();
        rig.Choose(rig.outside.Write(name, text));
        return themes.SettingsRow().message;
    };
    // A list at the top level gets the same message as text that cannot be parsed. An object
    // without any known theme key is told apart from both.
    EXPECT_EQ(messageFor("a.json", "[1]"), "Not valid JSON.");
    EXPECT_EQ(messageFor("b.json", R"({"colour": 1})"), "This file is not a valid Kuv theme.");
    // 20 << 20 is 20,971,520 bytes, exactly the limit: the blanks are read and fail as JSON. One
    // byte more is stopped by its size before any parsing, and the message gives whole megabytes.
    EXPECT_EQ(messageFor("c.json", std::string(20 << 20, ' ')), "Not valid JSON.") << "20 MB pass";
    EXPECT_EQ(messageFor("d.json", std::string((20 << 20) + 1, ' ')),
              "File is 20 MB; the limit is 20 MB.");
    themes.AddTheme();
    rig.Choose(rig.outside / "missing.json");
    EXPECT_EQ(themes.SettingsRow().message, "The selected file could not be read.");
    // None of the failed files may change the theme in use.
    EXPECT_EQ(themes.Current().name, "Default");
}

}  // namespace
}  // namespace kuv::vst3
