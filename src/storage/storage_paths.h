#pragma once

#include <filesystem>
#include <string_view>

// Where the user's files and the shipped content are. Nothing here creates a folder.

namespace kuv {

/// The per-user storage folder, shared by all instances. When the system names no folder for
/// application data, it is empty, and so is every path inside it.
[[nodiscard]] std::filesystem::path SettingsDirectory();

/// The Home root of the preset library.
[[nodiscard]] std::filesystem::path PresetsDirectory();
[[nodiscard]] std::filesystem::path ActiveThemePath();
[[nodiscard]] std::filesystem::path ThemesDirectory();
[[nodiscard]] std::filesystem::path RecordingsDirectory();
[[nodiscard]] std::filesystem::path SlotClipboardPath();
[[nodiscard]] std::filesystem::path PreferencesPath();
[[nodiscard]] std::filesystem::path MidiMappingsPath();

/// Locates the bundle's Resources folder from the module's path, unless it is known already.
/// Until then the three paths below are empty. User-interface thread only.
void InitResourcePaths();

/// Takes the shipped content from another folder. An empty path makes it unknown again.
void SetResourcesDirectory(const std::filesystem::path& folder);

/// Holds the built-in themes, the fonts and the two folders below.
[[nodiscard]] std::filesystem::path ResourcesDirectory();
/// The factory samples.
[[nodiscard]] std::filesystem::path FactoryContentRoot();
[[nodiscard]] std::filesystem::path FactoryPresetsDirectory();

/// `name` inside `folder`, or the folder itself for an empty name. An empty folder gives an empty
/// path, never one relative to the host's working directory.
[[nodiscard]] std::filesystem::path PathInside(const std::filesystem::path& folder,
                                               std::string_view name);

}  // namespace kuv
