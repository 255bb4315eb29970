// Every test program starts here. Before the first test, the operating system names a storage
// folder of the run's own, so that no test can reach the user's presets, themes or settings. A test
// that needs the storage folder makes a PrivateStorage; one that writes into the run's folder
// without it fails, with what it wrote.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>

#include "document/utf8.h"
#include "platform/platform.h"
#include "support/private_storage.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace kuv::test {
namespace {

/// The files and folders inside a folder, one a line, as paths relative to it.
std::string Contents(const std::filesystem::path& folder) {
    std::string listing;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry{folder, error}, end;
         !error && entry != end; entry.increment(error)) {
        listing += "\n    " + PathToUtf8(entry->path().lexically_relative(folder));
    }
    return listing;
}

/// After each test, finds what it left in the run's storage folder, and empties that again.
class UnownedStorageWatch : public testing::EmptyTestEventListener {
public:
    explicit UnownedStorageWatch(std::filesystem::path folder) : folder_{std::move(folder)} {}

    void OnTestEnd(const testing::TestInfo&) override {
        if (const std::string left = Contents(folder_); !left.empty()) {
            ADD_FAILURE() << "This test wrote into the storage folder without a PrivateStorage:"
                          << left;
        }
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator{folder_, ignored}) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }

private:
    std::filesystem::path folder_;
};

int RunTheTests(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const TempFolder runStorage;
    const RoamingFolderRedirect redirect{runStorage.Path()};
    if (platform::RoamingDataDirectory() != runStorage.Path()) {
        std::fputs("The storage folder could not be redirected, so no test runs.\n", stderr);
        return 1;
    }
    testing::UnitTest::GetInstance()->listeners().Append(
        new UnownedStorageWatch{runStorage.Path()});
    return RUN_ALL_TESTS();
}

}  // namespace
}  // namespace kuv::test

int main(int argc, char** argv) {
    const int result = kuv::test::RunTheTests(argc, argv);
#if defined(_WIN32)
    // Once every test has run and its folders are gone, the program ends at once, without the
    // process's teardown: under Wine 8 that teardown, in the libraries that it draws through,
    // now and then corrupts the heap of a program that opened windows, and its crash would undo
    // a run that passed.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
#endif
    return result;
}
