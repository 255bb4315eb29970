// A host may unload the module and load it again in the same process, as one that scans its
// plug-ins before a session, or closes a song and opens another, does.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/editor_window.h"
#include "support/host/plugin_rig.h"
#include "support/temp_folder.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;

/// A few of the editor's 33 ms ticks, enough to draw every label once.
constexpr auto kFewTicks = 120ms;
constexpr int kLoadings = 3;

/// Loads the bundle, shows its editor for a few ticks, and unloads the bundle again. On Linux the
/// picture that the editor drew is left in `picture`.
void ShowTheEditorOfAFreshlyLoadedBundle([[maybe_unused]] const std::filesystem::path& picture) {
    PluginRig rig;
    host::EditorWindow window{rig.instance.Controller()};
    window.Open();
    window.Run(kFewTicks);
#if !defined(_WIN32)
    window.SaveScreenshot(picture);
#endif
    window.Close();
}

TEST(ReloadedBundle, OpensItsEditorAndDrawsItAlikeEachTimeItIsLoadedAgain) {
#if !defined(_WIN32)
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
#endif
    const TempFolder pictures;
    for (int loading = 0; loading < kLoadings; ++loading) {
        ShowTheEditorOfAFreshlyLoadedBundle(pictures / std::to_string(loading));
    }
#if !defined(_WIN32)
    // Each loading draws with the fonts, theme and layout of the first.
    const std::string first = pictures.Read("0");
    ASSERT_NE(first, "<unreadable>");
    for (int loading = 1; loading < kLoadings; ++loading) {
        EXPECT_TRUE(pictures.Read(std::to_string(loading)) == first) << "loading " << loading;
    }
#endif
}

}  // namespace
}  // namespace kuv::test
