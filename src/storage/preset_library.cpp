/*
 * Maps names to the files and folders of the preset library, and lists, counts, writes and removes
 * them. Names read from disk are percent-decoded for display, while `HomeFolderPath` takes a
 * subfolder's name as it stands on disk. The listings are built on `ListFolder`, so what cannot be
 * read is simply missing from them. Links may lead anywhere, even back up the tree, so each
 * recursive walk has its own guard against them.
 */
#include "storage/preset_library.h"

#include <algorithm>

#include "document/file_texts.h"
#include "document/files.h"
#include "document/text.h"
#include "document/utf8.h"
#include "platform/platform.h"
#include "storage/preset_names.h"
#include "storage/storage_paths.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

// The deepest level still searched: a folder at depth 9 is listed, its subfolders are not.
constexpr int kMaxSearchDepth = 9;

bool IsHidden(const fs::path& path) {
    return FileNameOf(path).starts_with('.');
}

}  // namespace

fs::path HomeFolderPath(std::string_view subfolder) {
    return PathInside(PresetsDirectory(), subfolder);
}

std::optional<std::string> EnsureHomeSubfolder(std::string_view name) {
    const fs::path folder = HomeFolderPath(PresetFolderName(name));
    if (!EnsureDirectory(folder)) {
        return std::nullopt;
    }
    // Resolving a link would give the name of the folder it leads to instead of its own name in
    // Home.
    return FileNameOf(platform::IsLink(folder) ? folder : platform::RealPath(folder));
}

fs::path PresetFilePath(const fs::path& folder, std::string_view name) {
    return PathInside(folder, PresetFileName(name));
}

bool HasPresetExtension(const fs::path& file) {
    return file.extension() == kPresetExtension;
}

std::string PresetNameOfFile(const fs::path& file) {
    // Decoding comes last: "Kick%2FSnare.json" gives "Kick/Snare", whose slash would split the
    // path if it were decoded before `stem`.
    return PercentDecode(PathToUtf8(file.stem()));
}

std::string NameOfLibraryFolder(const fs::path& folder) {
    return PercentDecode(FileNameOf(folder));
}

std::vector<PresetBrowserEntry> ScanPresetLibrary(const fs::path& folder) {
    std::vector<PresetBrowserEntry> entries;
    for (const fs::path& path : ListSubfolders(folder)) {
        entries.push_back({.name = NameOfLibraryFolder(path), .path = path, .isFolder = true});
    }
    for (const fs::path& path : ListJsonFiles(folder)) {
        entries.push_back({.name = PresetNameOfFile(path),
                           .path = path,
                           .size = FileSize(path).value_or(PresetBrowserEntry::kUnknownSize)});
    }
    // `false` sorts before `true`, so a folder "Zed" comes before a file "alpha". Sorted anew
    // because `ListFolder` ordered the names before decoding.
    std::ranges::stable_sort(entries, {}, [](const PresetBrowserEntry& entry) {
        return std::pair{!entry.isFolder, ToLowerAscii(entry.name)};
    });
    return entries;
}

std::vector<std::string> ListLibraryPresetFiles(std::string_view subfolder) {
    std::vector<std::string> names;
    for (const PresetBrowserEntry& entry : ScanPresetLibrary(HomeFolderPath(subfolder))) {
        if (!entry.isFolder) {
            names.push_back(entry.name);
        }
    }
    return names;
}

PathList ListJsonFiles(const fs::path& folder) {
    PathList files = ListFolder(folder).files;
    std::erase_if(files,
                  [](const fs::path& file) { return IsHidden(file) || !HasPresetExtension(file); });
    return files;
}

PathList ListSubfolders(const fs::path& folder) {
    PathList folders = ListFolder(folder).folders;
    std::erase_if(folders, IsHidden);
    return folders;
}

bool VisitedFolders::Visit(const fs::path& folder) {
    return realPaths_.insert(platform::RealPath(folder)).second;
}

PathList ListJsonFilesRecursive(const fs::path& folder, VisitedFolders& visited, int depth) {
    // Depth is tested first, so a folder that lies too deep here is not marked as visited and can
    // still be reached by a shorter way.
    if (depth > kMaxSearchDepth || !visited.Visit(folder)) {
        return {};
    }
    PathList files = ListJsonFiles(folder);
    for (const fs::path& subfolder : ListSubfolders(folder)) {
        std::ranges::move(ListJsonFilesRecursive(subfolder, visited, depth + 1),
                          std::back_inserter(files));
    }
    return files;
}

// Counts hidden files and has no depth limit, unlike the lists. Links are skipped, which keeps the
// recursion from circling.
int CountJsonFiles(const fs::path& folder) {
    const FolderListing listing = ListFolder(folder);
    auto count = static_cast<int>(std::ranges::count_if(listing.files, HasPresetExtension));
    for (const fs::path& subfolder : listing.folders) {
        if (!platform::IsLink(subfolder)) {
            count += CountJsonFiles(subfolder);
        }
    }
    return count;
}

bool WritePresetFile(const fs::path& file, std::string_view text, const fs::path& replaced) {
    // Where the file system ignores case, `file` and `replaced` may be two spellings of one file.
    const bool replacesAnotherFile = !PathExists(file) && PathExists(replaced);
    std::error_code error;
    // "bass.json" renamed to "Bass.json" on a file system that ignores case is such a respelling.
    const bool respellsTheFile = !replacesAnotherFile && !replaced.empty() &&
                                 replaced.filename() != file.filename() &&
                                 fs::equivalent(file, replaced, error);
    // Both cases had to be settled before this write, since `file` exists after it. A failure here
    // leaves `replaced` in place.
    if (!WriteFileAtomically(file, text)) {
        return false;
    }
    if (replacesAnotherFile) {
        RemoveLibraryEntry(replaced);
    } else if (respellsTheFile) {
        // The file keeps its old spelling when it is written over; the name typed last wins.
        // Through a third name, since a file system that ignores case sees the target as taken.
        fs::path step = file;
        step += ".case";
        fs::rename(replaced, step, error);
        if (!error) {
            fs::rename(step, file, error);
        }
        // Puts the old spelling back if the second step failed. The text is already written, so
        // the result stays true.
        if (error) {
            fs::rename(step, replaced, error);
        }
    }
    return true;
}

bool RemoveLibraryEntry(const fs::path& path) {
    // Not `remove_all`: MinGW's would empty the folder that a junction leads to.
    if (!platform::IsLink(path)) {
        const FolderListing listing = ListFolder(path);
        // Contents go first, since `fs::remove` takes only an empty folder. For a plain file both
        // lists are empty.
        std::ranges::for_each(listing.folders, RemoveLibraryEntry);
        std::ranges::for_each(listing.files, RemoveLibraryEntry);
    }
    std::error_code error;
    fs::remove(path, error);
    // A path that was already gone is no error. Whatever stayed inside a folder makes its removal
    // fail, so failures further down show up here.
    return !error;
}

}  // namespace kuv
