/*
 * Builds the program's storage paths from two roots: the system's per-user data folder, asked for
 * on each call, and the resources folder, remembered in one static path. PathInside does the
 * joining and hands an empty root on as an empty result. The resource paths stay empty until
 * InitResourcePaths or SetResourcesDirectory has filled the static.
 */
#include "storage/storage_paths.h"

#include "document/utf8.h"
#include "platform/platform.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

fs::path& ModuleResources() {
    static fs::path folder;
    return folder;
}

}  // namespace

fs::path SettingsDirectory() {
    return PathInside(platform::RoamingDataDirectory(), "Kuv Revuv/Kuv Sample");
}

fs::path PresetsDirectory() {
    return PathInside(SettingsDirectory(), "PresetStorage/Presets");
}

fs::path ActiveThemePath() {
    return PathInside(SettingsDirectory(), "PresetStorage/theme.json");
}

fs::path ThemesDirectory() {
    return PathInside(SettingsDirectory(), "Themes");
}

fs::path RecordingsDirectory() {
    return PathInside(SettingsDirectory(), "Recordings");
}

fs::path SlotClipboardPath() {
    return PathInside(SettingsDirectory(), "SlotClipboard/slot.json");
}

fs::path PreferencesPath() {
    return PathInside(SettingsDirectory(), "preferences.json");
}

fs::path MidiMappingsPath() {
    return PathInside(SettingsDirectory(), "midi_mappings.json");
}

void InitResourcePaths() {
    // A folder set earlier through SetResourcesDirectory wins, and repeated calls change nothing
    // once the folder is known.
    if (ResourcesDirectory().empty()) {
        // The module lies in Contents/<architecture>/ of the bundle.
        const fs::path contents = platform::ModuleFilePath().parent_path().parent_path();
        SetResourcesDirectory(PathInside(contents, "Resources"));
    }
}

void SetResourcesDirectory(const fs::path& folder) {
    ModuleResources() = folder;
}

fs::path ResourcesDirectory() {
    return ModuleResources();
}

fs::path FactoryContentRoot() {
    return PathInside(ResourcesDirectory(), "Factory");
}

fs::path FactoryPresetsDirectory() {
    return PathInside(ResourcesDirectory(), "Presets");
}

fs::path PathInside(const fs::path& folder, std::string_view name) {
    // Joining to an empty folder would give a relative path, and joining an empty name would add a
    // trailing separator.
    if (folder.empty() || name.empty()) {
        return folder;
    }
    // `name` has to be relative, since operator/ lets an absolute path take the folder's place.
    // make_preferred turns the "/" of nested names into the platform's separator.
    return folder / PathFromUtf8(name).make_preferred();
}

}  // namespace kuv
