/*
 * Turns scans of the disk into the rows that the browser shows. RebuildLists keeps
 * homeSubfolderNames_ and rows_ in the order of the rows it hands over, so that a row index coming
 * back from the browser can be mapped to a name or an entry. FolderPath decides from the mode and
 * the folder state which directory fills the file column, and TakenFile looks in that same
 * directory. FileAt and TakenFile work on rows_ as last built, so a change of folder needs a
 * rebuild before either is used.
 */
#include <algorithm>

#include "document/file_texts.h"
#include "document/files.h"
#include "storage/preset_names.h"
#include "storage/storage_paths.h"
#include "ui/editor/actions/preset_browser_actions.h"

// What the preset browser lists: the Home root, its folders and the factory tree, read afresh.

namespace kuv::vst3 {
namespace {

namespace fs = std::filesystem;
using winui::BrowserRow;

BrowserRow FolderRow(std::string label, bool deletable) {
    return {.label = std::move(label), .isFolder = true, .deletable = deletable};
}

BrowserRow FileRow(const PresetBrowserEntry& entry, bool deletable) {
    // A folder ignores `deletable`. Only the factory tree brings folders here, since RebuildLists
    // drops them from Home's rows.
    if (entry.isFolder) {
        return FolderRow(entry.name, false);
    }
    const bool sized = entry.size != PresetBrowserEntry::kUnknownSize;
    return {.label = entry.name,
            .detail = sized ? FormatByteSize(entry.size) : std::string{},
            .deletable = deletable};
}

}  // namespace

fs::path PresetBrowserActions::FolderPath() const {
    if (!factoryMode_) {
        return HomeFolderPath(homeSubfolder_);
    }
    fs::path folder = FactoryPresetsDirectory();
    for (const std::string& name : factoryStack_) {
        folder = PathInside(folder, name);
    }
    return folder;
}

std::string PresetBrowserActions::SaveName() const {
    return CleanSaveName(nameText_);
}

void PresetBrowserActions::RebuildLists() {
    if (const fs::path home = PresetsDirectory(); !home.empty()) {
        EnsureDirectory(home);
    }
    lists_ = BrowserLists{};
    // Home is row 0 whatever the disk holds, so homeSubfolderNames_[i] belongs to folder row i +
    // 1.
    lists_.folders.push_back(FolderRow(kHomeLabel, false));
    homeSubfolderNames_.clear();
    for (const PresetBrowserEntry& entry : ScanPresetLibrary(PresetsDirectory())) {
        if (entry.isFolder) {
            lists_.folders.push_back(FolderRow(entry.name, true));
            // The on-disk name is kept beside the label, because homeSubfolder_ is compared with
            // it below and FolderPath builds the path from it.
            homeSubfolderNames_.push_back(FileNameOf(entry.path));
        }
    }
    const fs::path factory = FactoryPresetsDirectory();
    const bool hasFactoryRow = mode_ == Mode::Load && !factory.empty() && PathExists(factory);
    if (hasFactoryRow) {
        lists_.folders.push_back(FolderRow(kFactoryLabel, false));
    }
    if (factoryMode_ && hasFactoryRow) {
        lists_.selectedFolder = static_cast<int>(lists_.folders.size()) - 1;
    } else {
        const auto found = std::ranges::find(homeSubfolderNames_, homeSubfolder_);
        // With "Bass" and "Drums" on disk, "Drums" is found at index 1 and selects row 2. A name
        // that is not found selects Home, row 0.
        lists_.selectedFolder = found == homeSubfolderNames_.end()
                                    ? 0
                                    : static_cast<int>(found - homeSubfolderNames_.begin()) + 1;
    }

    rows_ = ScanPresetLibrary(FolderPath());
    if (!factoryMode_) {
        // Erased before the file rows are made, so that rows_ and lists_.files stay index for
        // index the same.
        std::erase_if(rows_, [](const PresetBrowserEntry& entry) { return entry.isFolder; });
    }
    for (const PresetBrowserEntry& entry : rows_) {
        lists_.files.push_back(FileRow(entry, !factoryMode_));
    }
    if (factoryMode_) {
        for (const std::string& name : factoryStack_) {
            lists_.folderPath += (lists_.folderPath.empty() ? "" : "/") + name;
        }
    }
    // Saving highlights the preset that the typed name would meet, loading the one that the
    // document is named after.
    lists_.selectedName = mode_ == Mode::Save ? SaveName() : context_.document.preset.preset_name;
}

// The pointer leads into rows_ and dies with the next RebuildLists.
const PresetBrowserEntry* PresetBrowserActions::FileAt(int row) const {
    return AtRow(rows_, row);
}

std::optional<fs::path> PresetBrowserActions::TakenFile(const std::string& name) const {
    for (const PresetBrowserEntry& entry : rows_) {
        if (!entry.isFolder && SameNameNoCase(entry.name, name)) {
            return entry.path;
        }
    }
    // Another instance may have written it since the list was read, or the file system may take
    // two names for one that the list compares as different.
    if (const fs::path file = PresetFilePath(FolderPath(), name); PathExists(file)) {
        return file;
    }
    return std::nullopt;
}

}  // namespace kuv::vst3
