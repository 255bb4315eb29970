#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "storage/preset_library.h"
#include "ui/dialogs/preset_browser_mode.h"
#include "ui/editor/actions/action_context.h"
#include "ui/editor/model/browser_lists.h"
#include "ui/editor/model/double_click.h"

namespace kuv::vst3 {

/// The preset browser: saving the document into the library under a name, and loading, deleting
/// and sorting presets into folders. The Home tree is used one level deep; the factory tree is
/// walked to any depth and is read-only. Every refresh reads the disk afresh, so presets that
/// another instance wrote show up. User-interface thread only.
class PresetBrowserActions {
public:
    using Mode = winui::PresetBrowserMode;

    explicit PresetBrowserActions(const ActionContext& context) : context_{context} {}

    /// Opens the browser in a mode, or closes it when it is open in that mode already.
    void Open(Mode mode);
    void Close();
    /// Reads the library again and hands the lists to the browser.
    void Refresh();

    // The browser's rows, by their index in the lists as last handed over.
    void NavigateFolder(int row);
    /// Save mode takes the name; load mode loads the preset, and a double click closes.
    void ClickFile(int row);
    void DeleteFolder(int row);
    void DeletePreset(int row);
    /// The previous (-1) or the next (+1) preset. False when the file column has none.
    bool HandleKey(int step);

    /// Writes the document under the typed name. A name that is taken asks "overwrite ?" first;
    /// a failure leaves the browser open and says nothing.
    void Save();
    void CreateFolder();
    /// The Default button: the name "Default" in the Home root.
    void UseDefaultName();
    /// Leaves the innermost factory folder.
    void FolderUp();

    /// The name field's text as the user types it. Disarms "overwrite ?".
    void SetNameText(std::string text);
    /// The browser's own "overwrite ?" display, which its other buttons clear.
    void TakeArmedDisplay(bool armed) { overwriteArmed_ = armed; }

    // What the browser shows.
    [[nodiscard]] Mode CurrentMode() const { return mode_; }
    [[nodiscard]] bool OverwriteArmed() const { return overwriteArmed_; }
    [[nodiscard]] const std::string& NameText() const { return nameText_; }
    [[nodiscard]] const BrowserLists& Lists() const { return lists_; }
    [[nodiscard]] bool FactoryMode() const { return factoryMode_; }
    /// Set by `Open`: the browser is to open anew, scrolled to the top, with the field focused.
    [[nodiscard]] bool TakeOpenRequest() { return std::exchange(openRequested_, false); }
    /// The file row that a key moved to, to be scrolled into view.
    [[nodiscard]] std::optional<int> TakeRowToShow() { return std::exchange(rowToShow_, {}); }

    /// The folder that the file column shows.
    [[nodiscard]] std::filesystem::path FolderPath() const;
    /// The typed name, cleaned as a preset name.
    [[nodiscard]] std::string SaveName() const;

private:
    void RebuildLists();
    [[nodiscard]] const PresetBrowserEntry* FileAt(int row) const;
    [[nodiscard]] std::optional<std::filesystem::path> TakenFile(const std::string& name) const;
    void Show();

    ActionContext context_;
    Mode mode_ = Mode::Load;
    bool overwriteArmed_ = false;
    std::string nameText_;
    std::string homeSubfolder_;  ///< On-disk name; empty for the Home root.
    bool factoryMode_ = false;
    std::vector<std::string> factoryStack_;  ///< On-disk names, outermost first.
    std::vector<std::string> homeSubfolderNames_;
    std::vector<PresetBrowserEntry> rows_;
    DoubleClick<std::string> doubleClick_;
    BrowserLists lists_;
    bool openRequested_ = false;
    std::optional<int> rowToShow_;
};

}  // namespace kuv::vst3
