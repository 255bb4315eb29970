// A host may unload the bundle and load it again in the same process, as it does to scan it
// before a project is opened.

#include <chrono>
#include <cstdlib>

#include <gtest/gtest.h>

#include "host/editor_window.h"
#include "support/host/plugin_rig.h"

namespace kuv::test {
namespace {

using namespace std::chrono_literals;

TEST(BundleReload, TheEditorDrawsAgainInABundleThatIsLoadedASecondTime) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    for (int load = 0; load < 2; ++load) {
        PluginRig rig;
        host::EditorWindow window{rig.instance.Controller()};
        window.Open();
        window.Run(100ms);
        window.Close();
    }
}

}  // namespace
}  // namespace kuv::test
