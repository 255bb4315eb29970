#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Looking at the disk without exceptions: what cannot be read counts as absent.

namespace kuv {

using PathList = std::vector<std::filesystem::path>;

/// The direct entries of a folder, each list sorted by file name without regard to case.
struct FolderListing {
    PathList folders;  ///< Links to folders included.
    PathList files;
};

/// Empty for an empty path and for a folder that cannot be opened.
[[nodiscard]] FolderListing ListFolder(const std::filesystem::path& folder);

[[nodiscard]] bool PathExists(const std::filesystem::path& path);

/// In bytes. Nothing for a folder, too.
[[nodiscard]] std::optional<std::uint64_t> FileSize(const std::filesystem::path& path);

/// The path's last component, with its extension, as UTF-8.
[[nodiscard]] std::string FileNameOf(const std::filesystem::path& path);

}  // namespace kuv
