/*
 * Checks three small pieces of the editor model without a window: stepping through a file list,
 * building a path from entered folders, and recognising a double click from a target and a time.
 */
#include "ui/editor/model/browser_lists.h"

#include <tuple>

#include <gtest/gtest.h>

#include "ui/editor/model/double_click.h"

namespace kuv::vst3 {
namespace {

TEST(BrowserLists, ArrowKeysStepThroughTheFilesAndStopAtTheirEnds) {
    BrowserLists lists{.files = {{.label = "Kicks", .isFolder = true}}};
    EXPECT_FALSE(lists.HasFiles());
    EXPECT_EQ(lists.FileRowAfterStep(+1), std::nullopt);
    EXPECT_EQ(lists.FileRowAfterStep(-1), std::nullopt);

    lists.files.insert(lists.files.end(), {{"a"}, {"b"}, {"c"}});
    using Row = std::optional<int>;
    // The rows are Kicks 0, a 1, b 2 and c 3. A selected folder, or a name that differs in case
    // such as "B", counts as no file, so a step up enters at row 3 and a step down at row 1.
    for (const auto& [selected, up, down] : std::vector<std::tuple<std::string, Row, Row>>{
             {"Kicks", 3, 1}, {"B", 3, 1}, {"a", {}, 2}, {"b", 1, 3}, {"c", 2, {}}}) {
        lists.selectedName = selected;
        EXPECT_EQ(lists.FileRowAfterStep(-1), up) << selected;
        EXPECT_EQ(lists.FileRowAfterStep(+1), down) << selected;
    }
}

TEST(FolderStack, StaysBelowItsRoot) {
    FolderStack stack;
    stack.Enter("root/Drums");
    stack.Enter("root/Drums/Kicks");
    EXPECT_EQ(stack.Text(), "Drums/Kicks");
    EXPECT_EQ(stack.PathFrom("root"), "root/Drums/Kicks");
    EXPECT_EQ(stack.PathFrom({}), "");
    // Two folders were entered, so the third Leave finds nothing to remove and the path stays at
    // the root.
    for (const char* expected : {"root/Drums", "root", "root"}) {
        stack.Leave();
        EXPECT_EQ(stack.PathFrom("root"), expected);
    }
}

TEST(DoubleClick, NeedsTheSameTargetInLessThan350Ms) {
    DoubleClick<int> clicks;
    EXPECT_FALSE(clicks.Click(0, 0.0));
    EXPECT_FALSE(clicks.Click(0, 350.0));
    // A failed second click becomes the new first one: 699 is measured from 350, which gives 349
    // ms. The earlier pair was exactly 350 ms apart, which is too slow.
    EXPECT_TRUE(clicks.Click(0, 699.0));
    EXPECT_FALSE(clicks.Click(1, 700.0));
    clicks.Forget();
    EXPECT_FALSE(clicks.Click(1, 701.0));
}

}  // namespace
}  // namespace kuv::vst3
