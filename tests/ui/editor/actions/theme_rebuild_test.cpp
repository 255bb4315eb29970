// A theme that could not be published stays this editor's own, through every rebuild of the views.

#include <filesystem>

#include <gmock/gmock.h>

#include "ui/editor/actions/library_rig.h"
#include "ui/theme/theme_files.h"

namespace kuv::vst3 {
namespace {

constexpr char kRed[] = R"({"name": "Red", "bg": "#ff0000"})";

TEST(ThemeRebuild, AThemeWhoseFileCannotBeWrittenSurvivesTheRebuildItAsksFor) {
    test::LibraryRig rig;
    ThemeActions& themes = rig.library.themes;
    rig.storage.Write("Themes/Red.json", kRed);
    const winui::Theme red = winui::FindThemeByLibraryId("Red").value();
    themes.Tick();
    // A folder where the active theme file belongs makes every write of it fail.
    std::filesystem::create_directories(ActiveThemePath() / "blocked");

    themes.Apply(red);
    ASSERT_EQ(themes.Current().name, "Red");
    // The rebuild ends what the old views were doing, and the timer ticks on.
    rig.actions.OnRebuild();
    rig.feedback.nowMs += 100;
    themes.Tick();
    EXPECT_EQ(themes.Current().name, "Red");
    EXPECT_EQ(themes.Palette().colors, winui::ResolveThemePalette(red).colors);
}

}  // namespace
}  // namespace kuv::vst3
