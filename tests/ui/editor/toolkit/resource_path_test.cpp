// The editor in this program's own process, with the toolkit started as the module starts it.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <public.sdk/source/vst/vsteditcontroller.h>
#include <vstgui/lib/cfont.h>
#include <vstgui/lib/platform/iplatformfont.h>
#include <vstgui/lib/platform/platformfactory.h>
#include <vstgui/lib/platform/win32/win32factory.h>
// After the toolkit's headers, which would take its definitions for their own.
#include <windows.h>

#include "document/utf8.h"
#include "storage/storage_paths.h"
#include "support/private_storage.h"
#include "ui/editor/kuv_sample_editor_view.h"

// The module's entry points, and the handle that the system gives the module when it loads.
extern HINSTANCE ghInst;
extern "C" bool InitDll();
extern "C" bool ExitDll();

namespace kuv::test {
namespace {

class StartedModule : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ghInst = GetModuleHandleW(nullptr);
        ASSERT_TRUE(InitDll());
    }
    static void TearDownTestSuite() { ExitDll(); }

    /// The toolkit's resource folder, as it will look for "Fonts\*" in it; empty while unset.
    static std::string ToolkitResources() {
        const auto* factory = VSTGUI::getPlatformFactory().asWin32Factory();
        const VSTGUI::Optional<VSTGUI::UTF8String> path =
            factory ? factory->getResourceBasePath() : VSTGUI::Optional<VSTGUI::UTF8String>{};
        return path ? (*path).getString() : "";
    }

    /// How often a family is among those that fonts can be made in: once for the system's own,
    /// and once more when the toolkit's first font has taken it from its resource folder.
    static int FontFamilyCount(const std::string& family) {
        int count = 0;
        VSTGUI::getPlatformFactory().getAllFontFamilies([&](const std::string& name) {
            count += name == family;
            return true;
        });
        return count;
    }

    /// Opens and closes an editor without an engine in a window of its own.
    static void OpenAndCloseAnEditor() {
        const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 1200, 900,
                                            nullptr, nullptr, ghInst, nullptr);
        ASSERT_NE(window, nullptr);
        {
            Steinberg::Vst::EditController controller;
            vst3::KuvSampleEditorViewWin editor{&controller, nullptr};
            EXPECT_TRUE(editor.open(window, VSTGUI::PlatformType::kHWND));
            editor.close();
        }
        DestroyWindow(window);
    }

    PrivateStorage storage;
};

/// A font file that the build puts into the bundle when it has it, and the family that it holds.
struct BundledFont {
    const char* file;
    std::string family;
};
const BundledFont kBundledFonts[] = {{"Michroma.ttf", "Michroma"},
                                     {"DSEG7Classic.ttf", "DSEG7 Classic"}};

TEST_F(StartedModule, TheFirstEditorGivesTheToolkitTheResourcesFolderForItsFonts) {
    ASSERT_EQ(ToolkitResources(), "") << "nothing but the editor sets it";
    // Not ASCII, so that it must reach the toolkit as UTF-8, and not in the system's code page.
    const std::filesystem::path first = storage.Resources() / "Kuv Ressourcen \xC3\xBC\xE2\x82\xAC";
    std::filesystem::create_directories(first / "Fonts");
    // The system may have a family too, and a font that could not be fetched is not bundled.
    std::vector<std::pair<BundledFont, int>> bundled;
    for (const BundledFont& font : kBundledFonts) {
        const auto file = std::filesystem::path{KUV_RESOURCES_DIR} / "Fonts" / font.file;
        if (std::filesystem::exists(file)) {
            std::filesystem::copy_file(file, first / "Fonts" / font.file);
            bundled.emplace_back(font, FontFamilyCount(font.family));
        }
    }
    ASSERT_FALSE(bundled.empty()) << "the bundle has none of its fonts";
    SetResourcesDirectory(first);
    OpenAndCloseAnEditor();
    EXPECT_EQ(ToolkitResources(), PathToUtf8(first) + '\\');
    // The toolkit's first font makes its font set, from the font files that it finds there.
    for (const auto& [font, systemCount] : bundled) {
        EXPECT_NE(VSTGUI::makeOwned<VSTGUI::CFontDesc>(font.family.c_str(), 12)->getPlatformFont(),
                  nullptr)
            << font.family;
        EXPECT_EQ(FontFamilyCount(font.family), systemCount + 1) << font.family;
    }

    // The toolkit reads its fonts once; a later editor leaves the folder as the first set it.
    SetResourcesDirectory(storage.Resources() / "Elsewhere");
    OpenAndCloseAnEditor();
    EXPECT_EQ(ToolkitResources(), PathToUtf8(first) + '\\');
}

}  // namespace
}  // namespace kuv::test
