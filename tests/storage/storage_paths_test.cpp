/*
 * Checks where settings, presets, recordings and resources lie on disk. The storage paths derive
 * from the platform's roaming folder and are compared through one table, with that folder present
 * and without it. The resources folder is state kept between calls: it can be set directly or
 * found from the module's own location.
 */
#include "storage/storage_paths.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/private_storage.h"

namespace kuv::test {
namespace {

namespace fs = std::filesystem;

// Holds functions rather than paths, so that each test asks again under the storage it has set up.
const std::pair<fs::path (*)(), const char*> kLayout[] = {
    {PresetsDirectory, "PresetStorage/Presets"},
    {ActiveThemePath, "PresetStorage/theme.json"},
    {ThemesDirectory, "Themes"},
    {RecordingsDirectory, "Recordings"},
    {SlotClipboardPath, "SlotClipboard/slot.json"},
    {PreferencesPath, "preferences.json"},
    {MidiMappingsPath, "midi_mappings.json"},
};

TEST(StoragePaths, LieBelowTheRoamingFolderAndCreateNothing) {
    const PrivateStorage storage;
    const fs::path roaming = platform::RoamingDataDirectory();
    for (const auto& [path, name] : kLayout) {
        EXPECT_EQ(path(), roaming / "Kuv Revuv" / "Kuv Sample" / name);
    }
    EXPECT_TRUE(fs::is_empty(roaming));
}

TEST(StoragePaths, AreEmptyNotRelativeWithoutARoamingFolder) {
    const NoStorage storage;
    EXPECT_EQ(SettingsDirectory(), "");
    // With the parent missing, a joined path would be relative and lead into the current
    // directory, so the result has to be empty.
    for (const auto& [path, name] : kLayout) {
        EXPECT_EQ(path(), "") << name;
    }
}

TEST(ResourcePaths, AreFoundOnceBesideTheFolderOfTheModule) {
    const PrivateStorage storage;
    // `PrivateStorage` has already set a resources folder, and this call must not replace it. Once
    // it is cleared below, the same call searches from the module.
    InitResourcePaths();
    EXPECT_EQ(ResourcesDirectory(), storage.Resources().Path());

    SetResourcesDirectory({});
    EXPECT_EQ(FactoryContentRoot(), "");
    EXPECT_EQ(FactoryPresetsDirectory(), "");

    InitResourcePaths();
    const fs::path contents = platform::ModuleFilePath().parent_path().parent_path();
    EXPECT_EQ(FactoryContentRoot(), contents / "Resources" / "Factory");
    EXPECT_EQ(FactoryPresetsDirectory(), contents / "Resources" / "Presets");
}

}  // namespace
}  // namespace kuv::test
