#include "ui/editor/actions/preset_browser_actions.h"

#include <algorithm>

#include "document/file_texts.h"
#include "document/files.h"
#include "document/text.h"
#include "document/utf8.h"
#include "storage/preset_names.h"
#include "storage/storage_paths.h"
#include "ui/editor/actions/preset_file_load.h"

namespace kuv::vst3 {
namespace {

namespace fs = std::filesystem;
using winui::BrowserRow;

constexpr char kDefaultName[] = "Default";

BrowserRow FolderRow(std::string label, bool deletable) {
    return {.label = std::move(label), .isFolder = true, .deletable = deletable};
}

BrowserRow FileRow(const PresetBrowserEntry& entry, bool deletable) {
    if (entry.isFolder) {
        return FolderRow(entry.name, false);
    }
    const bool sized = entry.size != PresetBrowserEntry::kUnknownSize;
    return {.label = entry.name,
            .detail = sized ? FormatByteSize(entry.size) : std::string{},
            .deletable = deletable};
}

}  // namespace

void PresetBrowserActions::Open(Mode mode) {
    if (context_.feedback.IsOpen(DialogId::PresetBrowser)) {
        const bool sameMode = mode_ == mode;
        Close();
        if (sameMode) {
            return;
        }
    }
    mode_ = mode;
    overwriteArmed_ = false;
    doubleClick_.Forget();
    if (mode == Mode::Save) {
        factoryMode_ = false;
        factoryStack_.clear();
        nameText_ = CutUtf8(context_.document.preset.preset_name, kMaxPresetNameBytes);
    }
    openRequested_ = true;
    RebuildLists();
    context_.feedback.Open(DialogId::PresetBrowser);
    context_.feedback.Refresh(DialogId::PresetBrowser);
}

void PresetBrowserActions::Close() {
    overwriteArmed_ = false;
    context_.feedback.Close(DialogId::PresetBrowser);
}

void PresetBrowserActions::Refresh() {
    Show();
}

void PresetBrowserActions::Show() {
    RebuildLists();
    context_.feedback.Refresh(DialogId::PresetBrowser);
}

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
    lists_.folders.push_back(FolderRow(kHomeLabel, false));
    homeSubfolderNames_.clear();
    for (const PresetBrowserEntry& entry : ScanPresetLibrary(PresetsDirectory())) {
        if (entry.isFolder) {
            lists_.folders.push_back(FolderRow(entry.name, true));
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
        lists_.selectedFolder = found == homeSubfolderNames_.end()
                                    ? 0
                                    : static_cast<int>(found - homeSubfolderNames_.begin()) + 1;
    }

    rows_ = ScanPresetLibrary(FolderPath());
    if (!factoryMode_) {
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
    lists_.selectedName = mode_ == Mode::Save ? SaveName() : context_.document.preset.preset_name;
}

const PresetBrowserEntry* PresetBrowserActions::FileAt(int row) const {
    return AtRow(rows_, row);
}

void PresetBrowserActions::NavigateFolder(int row) {
    factoryStack_.clear();
    const auto subfolders = std::ssize(homeSubfolderNames_);
    factoryMode_ = row > 0 && row - 1 >= subfolders;
    homeSubfolder_ = row >= 1 && !factoryMode_ ? homeSubfolderNames_[row - 1] : std::string{};
    Show();
}

void PresetBrowserActions::ClickFile(int row) {
    const PresetBrowserEntry* entry = FileAt(row);
    if (entry == nullptr) {
        return;
    }
    if (entry->isFolder) {
        factoryStack_.push_back(FileNameOf(entry->path));
        return Show();
    }
    if (mode_ == Mode::Save) {
        overwriteArmed_ = false;
        nameText_ = entry->name;
        return Show();
    }
    const fs::path file = entry->path;
    if (doubleClick_.Click(FileNameOf(file), context_.feedback.NowMs())) {
        return Close();
    }
    // One click loads at once, so that the user can step through presets and hear each.
    LoadPresetFile(context_, file);
    Show();
}

bool PresetBrowserActions::HandleKey(int step) {
    lists_.selectedName = mode_ == Mode::Save ? SaveName() : context_.document.preset.preset_name;
    if (!lists_.HasFiles()) {
        return false;
    }
    if (const auto target = lists_.FileRowAfterStep(step)) {
        doubleClick_.Forget();
        ClickFile(*target);
        doubleClick_.Forget();
        rowToShow_ = target;
        context_.feedback.Refresh(DialogId::PresetBrowser);
    }
    return true;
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

void PresetBrowserActions::Save() {
    const std::string name = SaveName();
    if (name.empty()) {
        return;
    }
    const std::optional<fs::path> taken = TakenFile(name);
    if (taken && !overwriteArmed_) {
        overwriteArmed_ = true;
        context_.feedback.Refresh(DialogId::PresetBrowser);
        return;
    }
    const fs::path folder = FolderPath();
    if (folder.empty() || !EnsureDirectory(folder)) {
        return;
    }
    const std::string text = context_.document.BuildDocumentJson({});
    if (!WritePresetFile(PresetFilePath(folder, name), text, taken.value_or(fs::path{}))) {
        return;
    }
    overwriteArmed_ = false;
    context_.document.preset.preset_name = name;
    context_.feedback.Refresh(PanelId::TopBar);
    Close();
}

void PresetBrowserActions::CreateFolder() {
    context_.feedback.AskPrompt(
        "New folder", "Folder name:", "Create", "",
        [this](const std::string& answer) {
            const std::string name = CleanNewFolderName(answer);
            if (name.empty() || PresetsDirectory().empty()) {
                return;
            }
            if (auto made = EnsureHomeSubfolder(name)) {
                homeSubfolder_ = std::move(*made);
                Show();
            }
        },
        true);
}

void PresetBrowserActions::DeleteFolder(int row) {
    if (row < 1 || row - 1 >= std::ssize(homeSubfolderNames_)) {
        return;
    }
    const std::string name = homeSubfolderNames_[row - 1];
    const fs::path folder = HomeFolderPath(name);
    if (folder.empty()) {
        return;
    }
    context_.feedback.AskConfirm("Delete folder",
                                 "Delete folder " + Quoted(PercentDecode(name)) + " ?", "Delete",
                                 [this, name, folder] {
                                     if (!RemoveLibraryEntry(folder)) {
                                         return;
                                     }
                                     if (homeSubfolder_ == name) {
                                         homeSubfolder_.clear();
                                     }
                                     Show();
                                 });
}

void PresetBrowserActions::DeletePreset(int row) {
    const PresetBrowserEntry* entry = FileAt(row);
    if (entry == nullptr || entry->isFolder || factoryMode_) {
        return;
    }
    context_.feedback.AskConfirm("Delete preset", "Delete " + Quoted(entry->name) + " ?", "Delete",
                                 [this, file = entry->path] {
                                     RemoveLibraryEntry(file);
                                     Show();
                                 });
}

void PresetBrowserActions::UseDefaultName() {
    nameText_ = kDefaultName;
    homeSubfolder_.clear();
    overwriteArmed_ = false;
    Show();
}

void PresetBrowserActions::FolderUp() {
    if (!factoryStack_.empty()) {
        factoryStack_.pop_back();
        Show();
    }
}

void PresetBrowserActions::SetNameText(std::string text) {
    // The name compared at the next Save is another one, so the question asked is void.
    if (text != nameText_) {
        overwriteArmed_ = false;
        nameText_ = std::move(text);
        context_.feedback.Refresh(DialogId::PresetBrowser);
    }
}

}  // namespace kuv::vst3
