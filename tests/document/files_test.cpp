#include "document/files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, AWriteCreatesFoldersAndReplacesTheWholeFile) {
    const test::TempFolder folder;
    const fs::path path = folder / "new/キット/ドラム é.json";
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
    EXPECT_FALSE(WriteFileAtomically(folder.Write("file", "") / "below.json", "text"));
}

TEST(Files, AFailedMoveKeepsTheTargetAndLeavesNoTemporaryFile) {
    const test::TempFolder folder;
    fs::create_directory(folder / "taken");
    EXPECT_FALSE(WriteFileAtomically(folder / "taken", "text"));
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    EXPECT_FALSE(fs::exists(folder / "taken.tmp"));
}

TEST(Files, AFullDiskKeepsTheOldBytes) {
    const test::TempFolder folder;
    const fs::path path = folder.Write("kit.json", "old");
    std::error_code error;
    fs::create_symlink("/dev/full", folder / "kit.json.tmp", error);
    if (error || !fs::exists(folder / "kit.json.tmp")) {
        GTEST_SKIP() << "this system has no device that is always full";
    }
    EXPECT_FALSE(WriteFileAtomically(path, "short enough to fail only when flushed"));
    EXPECT_EQ(folder.Read("kit.json"), "old");
    EXPECT_FALSE(fs::exists(folder / "kit.json.tmp"));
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
