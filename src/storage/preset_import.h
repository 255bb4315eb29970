#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Copies preset files into the Home library, byte for byte, and never over a preset that is there.

namespace kuv {

inline constexpr int kMaxLibraryPresets = 1000;

enum class ImportFailure { NotAJsonFile, Unreadable, NotAPreset, NewerVersion, WriteFailed };

/// What became of one file.
struct ImportedPreset {
    std::optional<ImportFailure> failure;
    std::string name;          ///< Its name in the library.
    bool nameChanged = false;  ///< The file's own name was taken.
};

/// The tally of a folder import.
struct ImportCounts {
    int imported = 0;
    int nameChanged = 0;  ///< Counted under `imported` as well.
    int invalid = 0;      ///< Not presets, or presets of a newer version.
    int failed = 0;       ///< Could not be read or written.
    int libraryFull = 0;
    int foldersCreated = 0;

    bool operator==(const ImportCounts&) const = default;
};

/// Copies one preset into `HomeFolderPath(subfolder)`. `takenNames` holds the names of the presets
/// there and gains the new one.
[[nodiscard]] ImportedPreset ImportPresetFile(const std::filesystem::path& source,
                                              std::string_view subfolder,
                                              std::vector<std::string>& takenNames);

/// Copies every preset below `source` into the Home subfolder called `destination`, up to
/// `kMaxLibraryPresets`. Without a destination, the first level of the source's subfolders is
/// mirrored in Home. `error` is written only when the import could not start.
[[nodiscard]] ImportCounts ImportAllPresetsFromFolder(const std::filesystem::path& source,
                                                      std::string_view destination,
                                                      std::string& error);

}  // namespace kuv
