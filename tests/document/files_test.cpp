/*
 * Exercises reading whole files and replacing them atomically, on real files in a temporary
 * folder. Besides the result of a call, the tests look at what stays on disk: after a failed write
 * the old target must be intact, and no temporary file of the writer may remain. The full-disk
 * case changes limits of the whole process and puts them back, and the threaded case lets several
 * writers race for one path.
 */
#include "document/files.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <csignal>

#include <sys/resource.h>
#endif

#include "support/temp_folder.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, AWriteCreatesFoldersAndReplacesTheWholeFile) {
    const test::TempFolder folder;
    const fs::path path = folder / "new/キット/ドラム é.json";
    // The texts get shorter, so bytes left over from an earlier write would show. The s suffix
    // keeps the NUL inside the second one, and its line ending and 0x1A would suffer from
    // text-mode file access on Windows.
    for (const std::string& content : {"a longer first text"s, "\r\n\x1A\0\xFF"s, ""s}) {
        ASSERT_TRUE(WriteFileAtomically(path, content));
        std::string read = "stale";
        ASSERT_TRUE(ReadFileBytes(path, read));
        EXPECT_EQ(read, content);
    }
    const std::vector<fs::path> files(fs::directory_iterator{path.parent_path()}, {});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), fs::path{u8"ドラム é.json"});
}

TEST(Files, AReadOnlyFileIsReplacedToo) {
    const test::TempFolder folder;
    const fs::path path = folder.Write("kit.json", "old");
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(folder.Read("kit.json"), "new");
}

TEST(Files, AWriteNeedsAFolder) {
    const test::TempFolder folder;
    EXPECT_FALSE(WriteFileAtomically({}, "text"));
    EXPECT_FALSE(WriteFileAtomically("bare.json", "text"));
    // Here the parent exists but is a regular file, so no folder can be created in its place.
    EXPECT_FALSE(WriteFileAtomically(folder.Write("file", "") / "below.json", "text"));
}

TEST(Files, AFailedMoveKeepsTheTargetAndLeavesNoTemporaryFile) {
    const test::TempFolder folder;
    fs::create_directory(folder / "taken");
    // The target is a folder, which a file cannot replace, so the write fails only once its text
    // is ready to be moved.
    EXPECT_FALSE(WriteFileAtomically(folder / "taken", "text"));
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    EXPECT_FALSE(fs::exists(folder / "taken.tmp"));
}

TEST(Files, AFullDiskKeepsTheOldBytes) {
#if defined(_WIN32)
    GTEST_SKIP() << "no way here to make the disk seem full";
#else
    const test::TempFolder folder;
    const fs::path path = folder.Write("kit.json", "old");
    // Files of more than a few bytes cannot be written, as on a full disk, until the test ends.
    struct FileSizeLimit {
        FileSizeLimit() {
            getrlimit(RLIMIT_FSIZE, &before);
            // Going over the limit raises SIGXFSZ, which ends the process by default; when it is
            // ignored, the write call reports an error instead.
            signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit drops to 8 bytes. The hard limit stays, because an unprivileged
            // process could not raise it again afterwards.
            const rlimit few{8, before.rlim_max};
            setrlimit(RLIMIT_FSIZE, &few);
        }
        ~FileSizeLimit() {
            // The limit goes back first, so that no write can meet the default signal action while
            // the limit is still low.
            setrlimit(RLIMIT_FSIZE, &before);
            signal(SIGXFSZ, SIG_DFL);
        }
        rlimit before{};
    };
    {
        const FileSizeLimit full;
        EXPECT_FALSE(WriteFileAtomically(path, "longer than the disk has room for"));
    }
    EXPECT_EQ(folder.Read("kit.json"), "old");
    EXPECT_FALSE(fs::exists(folder / "kit.json.tmp"));
#endif
}

TEST(FilesThreads, WritersOfOneFileAtOnceEachWriteAWholeFileOfTheirOwn) {
    constexpr int kWriters = 8;
    const test::TempFolder folder;
    const fs::path path = folder / "preferences.json";
    // Another writer's temporary file, which is left alone.
    folder.Write("preferences.json.tmp", "theirs");
    std::vector<std::string> contents;
    for (int writer = 0; writer < kWriters; ++writer) {
        // Each writer has a letter of its own, so a file mixed from two writers equals none of the
        // contents.
        contents.push_back(std::string(200000, static_cast<char>('a' + writer)));
    }
    std::atomic<int> written = 0;
    {
        // The jthreads join when this block ends, so the checks below run after the last write.
        // The contents are complete before the first thread starts, as the threads refer to the
        // strings in place.
        std::vector<std::jthread> writers;
        for (const std::string& content : contents) {
            writers.emplace_back([&] { written += WriteFileAtomically(path, content) ? 1 : 0; });
        }
    }
    EXPECT_EQ(written, kWriters);
    EXPECT_NE(std::ranges::find(contents, folder.Read("preferences.json")), contents.end())
        << "one writer's whole text";
    EXPECT_EQ(folder.Read("preferences.json.tmp"), "theirs");
    const std::vector<fs::path> files(fs::directory_iterator{folder.Path()}, {});
    EXPECT_EQ(files.size(), 2U) << "no temporary file of theirs is left";
}

TEST(Files, AFailedReadLeavesTheContentAlone) {
    const test::TempFolder folder;
    for (const fs::path& path : {folder / "missing", folder.Path(), fs::path{}}) {
        std::string content = "kept";
        EXPECT_EQ(ReadWholeFile(path, content), FileReadResult::Unreadable);
        EXPECT_EQ(content, "kept");
    }
}

}  // namespace
}  // namespace kuv
