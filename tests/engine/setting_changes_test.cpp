#include "engine/setting_changes.h"

#include <gtest/gtest.h>

namespace kuv::test {
namespace {

TEST(SettingChanges, AScenePutsTheTrackPatternsLaunchedBeforeItOutOfDate) {
    SettingChanges changes;
    changes.NoteTrackPattern(0, 3);
    changes.NoteScene(2);
    changes.NoteTrackPattern(1, 5);
    const SettingChanges::Taken taken = changes.Take();
    EXPECT_EQ(taken.scene, 2);
    EXPECT_EQ(taken.trackPatterns[0], std::nullopt) << "the scene chose track 1's pattern since";
    EXPECT_EQ(taken.trackPatterns[1], 5);
    EXPECT_TRUE(changes.Take().Empty());

    // Neither a track nor a pattern that is no such is noted.
    changes.NoteTrackPattern(kSlotCount, 1);
    changes.NoteTrackPattern(0, -1);
    EXPECT_TRUE(changes.Take().Empty());
}

}  // namespace
}  // namespace kuv::test
