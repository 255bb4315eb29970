#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "platform/platform.h"
#include "support/temp_folder.h"

namespace kuv::platform {
namespace {

/// Stands in for the desktop's opener: it writes down how many arguments it got, and the first.
class FakeOpener {
public:
    FakeOpener() {
        const auto script =
            folder_.Write("xdg-open",
                          "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.args.tmp\"\n"
                          "/bin/mv \"$0.args.tmp\" \"$0.args\"\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath_ = path != nullptr ? path : "";
        setenv("PATH", folder_.Path().c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", savedPath_.c_str(), 1); }

    /// What the opener wrote, once it has; "<none>" when it never ran.
    std::string Arguments() const {
        for (int tries = 0; tries < 200; ++tries) {
            if (std::filesystem::exists(folder_ / "xdg-open.args")) {
                return folder_.Read("xdg-open.args");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "<none>";
    }

    test::TempFolder folder_;

private:
    std::string savedPath_;
};

TEST(OpenWebPage, HandsTheAddressOverAsOneArgumentThatNoShellReads) {
    FakeOpener opener;
    const std::string url = "https://kuv.example/a b;touch $HOME/x`id`&c=\"1\"";
    OpenWebPage(url);
    EXPECT_EQ(opener.Arguments(), "1|" + url);
}

}  // namespace
}  // namespace kuv::platform
