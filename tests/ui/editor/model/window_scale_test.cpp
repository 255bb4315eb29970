/*
 * Checks how a requested width turns into a window size within the allowed limits, and how a
 * stored maximum width that is too small gets replaced.
 */
#include "ui/editor/model/window_scale.h"

#include <gtest/gtest.h>

#include "storage/preferences.h"
#include "support/private_storage.h"

namespace kuv::vst3 {
namespace {

TEST(WindowScale, AWidthGivesTheNearestAllowedWindow) {
    struct Case {
        double contentScale;
        int width;
        bool useSequencer;
        PixelSize window;
    };
    // The height follows the width in the proportion 754 to 1024 with the sequencer and 335 to
    // 1024 without it: 870 wide gives 641 or 285. At a content scale of 2 the smallest width
    // doubles to 1741.
    for (const Case& c : {Case{1.0, 400, true, {870, 641}},
                          {1.0, 400, false, {870, 285}},
                          {1.0, 3000, true, {2000, 1473}},
                          {1.0, 3000, false, {2048, 670}},
                          {2.0, 3072, true, {3072, 2262}},
                          {2.0, 1024, true, {1741, 1282}}}) {
        const WindowScale scale{.contentScale = c.contentScale};
        EXPECT_EQ(scale.WithWidth(c.width, c.useSequencer).WindowSize(c.useSequencer), c.window)
            << c.width << " pixels at " << c.contentScale;
    }
}

TEST(WindowScale, ASmallerMaximumWidthInThePreferencesIsReplaced) {
    const test::PrivateStorage storage;
    Preferences preferences;
    preferences.nalto_ui_max_width = 1500;
    SavePreferences(preferences);
    // Loading alone keeps the 1500, so the 2000 below is the work of the reset.
    ASSERT_EQ(LoadPreferences().nalto_ui_max_width, 1500);

    ResetUiMaxWidthPreference();
    EXPECT_EQ(LoadPreferences().nalto_ui_max_width, 2000);
}

}  // namespace
}  // namespace kuv::vst3
