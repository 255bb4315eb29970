#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "storage/folder_listing.h"

// The preset library on disk. Instances share it without a lock, so every listing reads afresh.
// Listings leave out names that begin with a dot, and a preset file is one that ends in ".json",
// in lower case.

namespace kuv {

struct PresetBrowserEntry {
    static constexpr std::uint64_t kUnknownSize = ~std::uint64_t{0};

    std::string name;  ///< As shown: percent-decoded, and a file's without its extension.
    std::filesystem::path path;
    std::uint64_t size = 0;  ///< In bytes; 0 for a folder.
    bool isFolder = false;
};

/// The Home subfolder with this on-disk name, or the Home root for an empty name.
[[nodiscard]] std::filesystem::path HomeFolderPath(std::string_view subfolder);

/// Makes the Home subfolder of this shown name, unless it is there, and returns its name as the
/// disk spells it. Nothing when it cannot be made.
[[nodiscard]] std::optional<std::string> EnsureHomeSubfolder(std::string_view name);

/// Where the preset of this name lies in `folder`.
[[nodiscard]] std::filesystem::path PresetFilePath(const std::filesystem::path& folder,
                                                   std::string_view name);

[[nodiscard]] bool HasPresetExtension(const std::filesystem::path& file);
[[nodiscard]] std::string PresetNameOfFile(const std::filesystem::path& file);
[[nodiscard]] std::string NameOfLibraryFolder(const std::filesystem::path& folder);

/// Folders, then preset files, each sorted by shown name without regard to case.
[[nodiscard]] std::vector<PresetBrowserEntry> ScanPresetLibrary(
    const std::filesystem::path& folder);

/// The shown names of the presets in `HomeFolderPath(subfolder)`.
[[nodiscard]] std::vector<std::string> ListLibraryPresetFiles(std::string_view subfolder);

// Sorted by on-disk name without regard to case.
[[nodiscard]] PathList ListJsonFiles(const std::filesystem::path& folder);
[[nodiscard]] PathList ListSubfolders(const std::filesystem::path& folder);

/// The folders that a search has seen, so that no link leads it into one of them again.
class VisitedFolders {
public:
    /// False when the folder has been visited before, under whatever path.
    bool Visit(const std::filesystem::path& folder);

private:
    std::set<std::filesystem::path> realPaths_;
};

/// The folder's preset files, then those of each subfolder in turn, down to nine levels below.
[[nodiscard]] PathList ListJsonFilesRecursive(const std::filesystem::path& folder,
                                              VisitedFolders& visited, int depth = 0);

/// The ".json" files at any depth, hidden ones included. Links to folders are not followed.
[[nodiscard]] int CountJsonFiles(const std::filesystem::path& folder);

/// Writes a preset file in place of `replaced`, a file that goes by the same name (or an empty
/// path). At most one preset is lost: when `file` is there already, only that one is replaced.
[[nodiscard]] bool WritePresetFile(const std::filesystem::path& file, std::string_view text,
                                   const std::filesystem::path& replaced);

/// Removes a file, or a folder with everything in it. Of a link only the link is removed. True
/// when nothing is left at the path.
bool RemoveLibraryEntry(const std::filesystem::path& path);

}  // namespace kuv
