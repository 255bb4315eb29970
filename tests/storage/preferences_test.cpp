/*
 * Checks that preferences load with a default for whatever is missing or of the wrong type, and
 * that saving writes just the known keys.
 */
#include "storage/preferences.h"

#include <gtest/gtest.h>

#include "support/private_storage.h"

namespace kuv::test {
namespace {

TEST(Preferences, AnUnusableFileGivesTheDefaults) {
    const PrivateStorage storage;
    EXPECT_EQ(LoadPreferences(), Preferences{});
    // The last text is a number with a fraction part, which does not pass for an integer even
    // where its value is whole.
    for (const char* text : {"", "[]", "{", R"({"sample_folders": "/a", "tips_dismissed": 1})",
                             R"({"nalto_ui_max_width": 1500.0})"}) {
        storage.Write("preferences.json", text);
        EXPECT_EQ(LoadPreferences(), Preferences{}) << text;
    }
}

TEST(Preferences, KnownKeysSurviveLoadAndSaveAndOthersAreDropped) {
    const PrivateStorage storage;
    // The string "9" gives way to the default 75. The folder list loses 7 and null, which are no
    // strings, but keeps the duplicate and the empty entry in order.
    storage.Write("preferences.json", R"({
        "nalto_ui_max_width": 5, "nalto_shared_cc_a": -3, "nalto_shared_cc_b": "9", "other": 1,
        "tips_dismissed": true, "sample_folders": ["/Bässe", 7, null, "/Bässe", ""]})");
    ASSERT_TRUE(SavePreferences(LoadPreferences()));
    EXPECT_EQ(storage.Read("preferences.json"), R"({
  "is_performance_dialog_pinned": false,
  "nalto_shared_cc_a": -3,
  "nalto_shared_cc_b": 75,
  "nalto_shared_color_hex": 5477543,
  "nalto_ui_max_width": 5,
  "sample_folders": [
    "/Bässe",
    "/Bässe",
    ""
  ],
  "tips_dismissed": true
})");
}

TEST(Preferences, CannotBeSavedWithoutAStorageFolder) {
    const NoStorage storage;
    EXPECT_FALSE(SavePreferences({.tips_dismissed = true, .sample_folders = {}}));
    EXPECT_EQ(LoadPreferences(), Preferences{});
}

}  // namespace
}  // namespace kuv::test
