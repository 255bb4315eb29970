/*
 * The preset browser runs in a load or a save mode over the home folder, its subfolders and a
 * factory tree. Navigation changes the folder state and then calls Show, which rebuilds the lists
 * before the dialog is redrawn. A click loads a preset at once in load mode but only fills in the
 * name in save mode. Replacing a taken name needs a second Save, and deletions run from the
 * callback of a confirmation.
 */
#include "ui/editor/actions/preset_browser_actions.h"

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

constexpr char kDefaultName[] = "Default";

}  // namespace

void PresetBrowserActions::Open(Mode mode) {
    if (context_.feedback.IsOpen(DialogId::PresetBrowser)) {
        // Opening the mode already shown acts as a toggle and closes the browser; the other mode
        // closes it and opens it anew.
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

void PresetBrowserActions::NavigateFolder(int row) {
    factoryStack_.clear();
    const auto subfolders = std::ssize(homeSubfolderNames_);
    // Row 0 is the home folder, the subfolders follow, and any row after them is the factory tree.
    // With three subfolders, rows 1 to 3 select them and row 4 the factory presets.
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
    // The first click has already loaded the preset, so the second only closes the browser.
    if (doubleClick_.Click(FileNameOf(file), context_.feedback.NowMs())) {
        return Close();
    }
    // One click loads at once, so that the user can step through presets and hear each.
    LoadPresetFile(context_, file);
    Show();
}

bool PresetBrowserActions::HandleKey(int step) {
    // Stepping starts from the name in the save field, or from the loaded preset's name in load
    // mode.
    lists_.selectedName = mode_ == Mode::Save ? SaveName() : context_.document.preset.preset_name;
    if (!lists_.HasFiles()) {
        // False tells the caller that there was nothing to step through; with files present the
        // result is true even if no row lies in that direction.
        return false;
    }
    if (const auto target = lists_.FileRowAfterStep(step)) {
        // Forgetting the last click on both sides keeps a key step from pairing with a mouse
        // click, which would close the browser.
        doubleClick_.Forget();
        ClickFile(*target);
        doubleClick_.Forget();
        rowToShow_ = target;
        context_.feedback.Refresh(DialogId::PresetBrowser);
    }
    return true;
}

void PresetBrowserActions::Save() {
    const std::string name = SaveName();
    if (name.empty()) {
        return;
    }
    const std::optional<fs::path> taken = TakenFile(name);
    // The first Save on a taken name only arms the overwrite. Editing the name or clicking a file
    // disarms it, so the second Save is for the name the user was asked about.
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
    // The document takes the new name only after the file was written; a failed write leaves the
    // name and the open browser as they were.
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
                // The new folder becomes the current one, under the name that EnsureHomeSubfolder
                // returned.
                homeSubfolder_ = std::move(*made);
                Show();
            }
        },
        true);
}

void PresetBrowserActions::DeleteFolder(int row) {
    // Only subfolder rows pass: neither the home row nor the factory row can be deleted.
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
                                     // Name and path were captured when the question was asked, so
                                     // a list rebuilt meanwhile cannot turn the answer on another
                                     // folder.
                                     if (!RemoveLibraryEntry(folder)) {
                                         return;
                                     }
                                     // If the deleted folder was the current one, the browser
                                     // falls back to the home folder.
                                     if (homeSubfolder_ == name) {
                                         homeSubfolder_.clear();
                                     }
                                     Show();
                                 });
}

void PresetBrowserActions::DeletePreset(int row) {
    const PresetBrowserEntry* entry = FileAt(row);
    // Folders and anything in the factory tree are refused before a question is asked.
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
    // The name has changed, so an overwrite armed for the previous one no longer counts.
    overwriteArmed_ = false;
    Show();
}

void PresetBrowserActions::FolderUp() {
    // At the top of the factory tree there is nothing to leave, and the call does nothing.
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
