#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/redraw.h"
#include "ui/dialogs/browser_columns.h"
#include "ui/dialogs/panel_dialog.h"
#include "ui/dialogs/preset_browser_mode.h"

namespace kuv::vst3::winui {

enum class PresetBrowserPart {
    None,
    Close,
    Save,
    NameField,
    Default,
    NewFolder,
    FolderPath,
    FolderRow,
    FolderDelete,
    BackRow,
    FileRow,
    FileDelete,
};

/// The browser frame with the title row's controls of save mode.
struct PresetBrowserLayout : BrowserLayout {
    PresetBrowserLayout(const CRect& view, bool hasBackRow);

    CRect nameBox;  ///< The owner lays its text field over this box.
    CRect defaultButton;
    CRect saveButton;
};

/// The panel in which presets are loaded and saved. It knows nothing of files: the owner fills in
/// the rows, and the callbacks name rows by their index in the lists as last given.
class PresetBrowser final : public PanelDialog<PresetBrowserPart> {
public:
    explicit PresetBrowser(const CRect& size) : PanelDialog(size) {}

    std::function<void(int)> onFolderClicked;
    std::function<void(int)> onPresetClicked;
    std::function<void(int)> onDeletePreset;
    std::function<void()> onNewFolder;
    std::function<void(int)> onDeleteFolder;
    /// Closed by its close button or by a press outside the panel.
    std::function<void()> onClosed;
    std::function<void()> onSave;
    std::function<void()> onDefault;
    /// The back row or the folder path was clicked.
    std::function<void()> onFolderUp;

    /// Opens the panel in a mode, scrolled to the top and not armed to overwrite.
    void SetSaveLists(PresetBrowserMode mode, std::vector<BrowserRow> folders,
                      std::vector<BrowserRow> files, int selectedFolder, std::string selectedName);
    /// Replaces the rows and the selection; the lists stay scrolled as far as their rows allow.
    void SetLists(std::vector<BrowserRow> folders, std::vector<BrowserRow> files,
                  int selectedFolder, std::string selectedName);
    /// The factory library has a back row above its files.
    void SetMode(bool factoryMode, bool canGoUp, std::string folderPath);
    /// Scrolls the file list of the open panel just enough to show the whole row.
    void EnsureRowVisible(int row);

    /// While armed, the Save button reads "overwrite ?". A click on any other part disarms it, and
    /// so does closing.
    void SetOverwriteArmed(bool armed) { SetAndRedraw(*this, overwriteArmed_, armed); }
    [[nodiscard]] bool IsOverwriteArmed() const { return IsOpen() && overwriteArmed_; }

    [[nodiscard]] PresetBrowserMode Mode() const { return mode_; }
    [[nodiscard]] PresetBrowserLayout Layout() const { return {getViewSize(), factoryMode_}; }
    [[nodiscard]] Hit HitTest(const CPoint& where) const override;

    CLASS_METHODS(PresetBrowser, CView)

private:
    CRect PanelRect() const override { return Layout().panel; }
    void Dismiss() override;
    void ReleaseButton(Hit hit) override;
    bool TakeWheel(const MouseWheelEvent& event) override;
    void DrawDialog(CDrawContext& context) const override;
    void DrawSaveControls(CDrawContext& context, const PresetBrowserLayout& layout) const;

    PresetBrowserMode mode_ = PresetBrowserMode::Load;
    bool factoryMode_ = false;
    bool overwriteArmed_ = false;
    BrowserColumns columns_;
};

}  // namespace kuv::vst3::winui
