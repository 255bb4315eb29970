/*
 * Supplies the sample browser with its starting folders and their contents. The user's folders
 * live in the preferences as UTF-8 paths; remembering and forgetting load the preferences, change
 * that list and save it, and ListSampleRoots reads it anew on each call.
 */
#include "storage/sample_folders.h"

#include <algorithm>

#include "document/file_texts.h"
#include "document/utf8.h"
#include "storage/preferences.h"
#include "storage/storage_paths.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

/// The folder's own name. One that has none, such as a drive, goes by its path.
std::string LabelOf(const fs::path& folder) {
    // A path with a trailing separator has no file name, so its parent is asked: "Samples/Drums/"
    // is labelled "Drums".
    const std::string name = FileNameOf(folder.has_filename() ? folder : folder.parent_path());
    return name.empty() ? PathToUtf8(folder) : name;
}

}  // namespace

std::vector<SampleRoot> ListSampleRoots() {
    std::vector<SampleRoot> roots{{"Factory", FactoryContentRoot()},
                                  {"Recordings", RecordingsDirectory()}};
    // Has to run before the user's folders are appended, or those on an absent drive would vanish
    // from the list and could not be removed there.
    std::erase_if(roots, [](const SampleRoot& root) { return !PathExists(root.path); });
    for (const std::string& text : LoadPreferences().sample_folders) {
        const fs::path folder = PathFromUtf8(text);
        roots.push_back({.label = LabelOf(folder), .path = folder, .isUserFolder = true});
    }
    return roots;
}

FolderListing ListSampleFolder(const fs::path& folder) {
    FolderListing listing = ListFolder(folder);
    std::erase_if(listing.files, [](const fs::path& file) { return !HasWavExtension(file); });
    return listing;
}

void RememberSampleFolder(const fs::path& folder) {
    Preferences preferences = LoadPreferences();
    const std::string text = PathToUtf8(folder);
    // Folders are compared as text, so two spellings of one path count as two folders.
    if (std::ranges::count(preferences.sample_folders, text) == 0) {
        preferences.sample_folders.push_back(text);
        SavePreferences(preferences);
    }
}

void ForgetSampleFolder(const fs::path& folder) {
    Preferences preferences = LoadPreferences();
    std::erase(preferences.sample_folders, PathToUtf8(folder));
    SavePreferences(preferences);
}

}  // namespace kuv
