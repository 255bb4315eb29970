#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "storage/folder_listing.h"

namespace kuv {

/// A folder at which the sample browser starts.
struct SampleRoot {
    std::string label;
    std::filesystem::path path;
    bool isUserFolder = false;  ///< Added by the user, who may remove it from the list again.
};

/// "Factory" and "Recordings" when they exist, then the user's folders whether they exist or not.
[[nodiscard]] std::vector<SampleRoot> ListSampleRoots();

/// The folder's subfolders and WAV files.
[[nodiscard]] FolderListing ListSampleFolder(const std::filesystem::path& folder);

/// Appends the folder to the user's, unless it is among them.
void RememberSampleFolder(const std::filesystem::path& folder);

/// Takes the folder off the user's list and leaves it on disk.
void ForgetSampleFolder(const std::filesystem::path& folder);

}  // namespace kuv
