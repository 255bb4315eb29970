#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/redraw.h"
#include "ui/dialogs/browser_columns.h"
#include "ui/dialogs/double_click_timer.h"
#include "ui/dialogs/level_bar.h"
#include "ui/dialogs/panel_dialog.h"

namespace kuv::vst3::winui {

enum class LoadSampleDialogPart {
    None,
    Close,
    AddFolder,
    Channel,
    AutoPlay,
    FolderPath,
    BackRow,
    FolderRow,
    FolderRemove,
    FileRow,
    FileDelete,
};

/// The browser frame with the controls of the preview.
struct LoadSampleLayout : BrowserLayout {
    explicit LoadSampleLayout(const CRect& view);

    CRect levelBar;
    CRect channelButton;
    CRect autoPlayButton;
};

/// The panel from which a WAV file is picked for a slot. It knows nothing of files: the owner
/// fills in the rows, and the callbacks name rows by their index in the lists as last given.
class LoadSampleDialog final : public PanelDialog<LoadSampleDialogPart> {
public:
    explicit LoadSampleDialog(const CRect& size) : PanelDialog(size) {}

    std::function<void(int)> onFolderClicked;
    std::function<void(int)> onRemoveFolder;
    std::function<void()> onAddFolder;
    std::function<void(int)> onFileClicked;
    std::function<void(int)> onDeleteRecording;
    /// The back row or the folder path was clicked.
    std::function<void()> onFolderUp;
    std::function<void()> onChannelToggle;
    std::function<void()> onAutoPlayToggle;
    /// A new level, 0 to 100. The owner answers with `SetShownLevel`.
    std::function<void(int)> onPreviewLevel;
    /// Closed by its close button or by a press outside the panel.
    std::function<void()> onClosed;

    /// Times the double click that resets the level.
    DoubleClickTimer doubleClick;

    /// Opens for a slot, counted from 0, scrolled to the top. The rows stay as last given.
    void Open(int slot);
    /// Replaces the rows and the selection; the lists stay scrolled as far as their rows allow.
    void SetLists(std::vector<BrowserRow> folders, std::vector<BrowserRow> files,
                  int selectedFolder, std::string selectedName, std::string folderPath,
                  bool canGoUp);
    void SetChannelLabel(std::string label) {
        SetAndRedraw(*this, channelLabel_, std::move(label));
    }
    /// The level bar is there only while auto-play is on.
    void SetAutoPlay(bool autoPlay) { SetAndRedraw(*this, autoPlay_, autoPlay); }
    void SetShownLevel(int level) { SetAndRedraw(*this, levelBar_.previewLevel, level); }
    /// Scrolls the file list of the open dialog just enough to show the whole row.
    void EnsureRowVisible(int row);

    [[nodiscard]] LoadSampleLayout Layout() const { return LoadSampleLayout(getViewSize()); }
    [[nodiscard]] Hit HitTest(const CPoint& where) const override;

    CLASS_METHODS(LoadSampleDialog, CView)

private:
    CRect PanelRect() const override { return Layout().panel; }
    void Dismiss() override;
    void ReleaseButton(Hit hit) override;
    bool BeginDrag(const CPoint& where, const CButtonState& buttons) override;
    void DragTo(const CPoint& where) override;
    void EndDrag(DragEnd end) override;
    bool TakeWheel(const MouseWheelEvent& event) override;
    void DrawDialog(CDrawContext& context) const override;
    void DrawPreviewButtons(CDrawContext& context, const LoadSampleLayout& layout) const;
    [[nodiscard]] bool IsOverLevelBar(const CPoint& where) const;
    void ReportLevel(std::optional<int> level) const;

    int slot_ = 0;
    BrowserColumns columns_;
    std::string channelLabel_ = "LEFT";
    bool autoPlay_ = false;
    LevelBar levelBar_;
};

}  // namespace kuv::vst3::winui
