/*
 * Runs the preset panel for loading and saving: it turns clicks into callbacks and draws the rows
 * the owner supplied. Scroll state, rows and selection live in columns_, while the layout is
 * rebuilt from the view size and factoryMode_ on each use. A release passes from HitTest to
 * ReleaseButton, which reports it; the owner then answers with new lists or modes.
 */
#include "ui/dialogs/preset_browser.h"

#include <utility>

#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/dialogs/browser_drawing.h"
#include "ui/dialogs/sheet_style.h"

namespace kuv::vst3::winui {
namespace {

using Part = PresetBrowserPart;

void DrawPresetIcon(CDrawContext& context, const CPoint& center, const CColor& color) {
    StrokeRoundedRect(context, CenteredRect(center, 8, 11), 1.5, color, 1);
}

// Designated initializers must keep the order in which BrowserStyle declares its members.
constexpr BrowserStyle kStyle{.folderButtonLabel = "NEW",
                              .emptyText = "No presets",
                              .folderTextInset = 12,
                              .selectedFolderMark = WithAlpha(kSelectedRowText, 0xC8),
                              .fileMarkSize = 9,
                              .drawFileIcon = DrawPresetIcon};

}  // namespace

// The title row's boxes take their top and bottom from the close button, so they move with it. The
// name box and "Default" hang from the header's left edge and Save from its right. They stay apart
// only while the header is at least 408 + 187 = 595 wide.
PresetBrowserLayout::PresetBrowserLayout(const CRect& view, bool hasBackRow)
    : BrowserLayout(view, hasBackRow) {
    const auto inTitleRow = [this](double left, double right) {
        return CRect(left, closeButton.top, right, closeButton.bottom);
    };
    nameBox = inTitleRow(header.left + 122, header.left + 328);
    defaultButton = inTitleRow(header.left + 353, header.left + 408);
    saveButton = inTitleRow(header.right - 187, header.right - 91);
}

// Serves both modes, load as well as save. The plain assignments need no redraw of their own
// because SetLists invalidates the view.
void PresetBrowser::SetSaveLists(PresetBrowserMode mode, std::vector<BrowserRow> folders,
                                 std::vector<BrowserRow> files, int selectedFolder,
                                 std::string selectedName) {
    mode_ = mode;
    overwriteArmed_ = false;
    // Done before SetLists, which by itself keeps the old scroll position.
    columns_.ScrollToTop();
    SetLists(std::move(folders), std::move(files), selectedFolder, std::move(selectedName));
    Reveal();
}

void PresetBrowser::SetLists(std::vector<BrowserRow> folders, std::vector<BrowserRow> files,
                             int selectedFolder, std::string selectedName) {
    // Layout() depends on the factoryMode_ last given to SetMode, since the back row is part of
    // the layout.
    columns_.SetRows(std::move(folders), std::move(files), Layout());
    columns_.selectedFolder = selectedFolder;
    columns_.selectedName = std::move(selectedName);
    invalid();
}

// factoryMode decides whether the layout has a back row, while canGoUp decides whether that row
// and the folder path can be clicked.
void PresetBrowser::SetMode(bool factoryMode, bool canGoUp, std::string folderPath) {
    SetAndRedraw(*this, factoryMode_, factoryMode);
    SetAndRedraw(*this, columns_.canGoUp, canGoUp);
    SetAndRedraw(*this, columns_.folderPath, std::move(folderPath));
}

void PresetBrowser::EnsureRowVisible(int row) {
    if (IsOpen() && columns_.files.EnsureRowVisible(row, Layout().fileList)) {
        invalid();
    }
}

PresetBrowser::Hit PresetBrowser::HitTest(const CPoint& where) const {
    const PresetBrowserLayout layout = Layout();
    // Rows are tested before the fixed parts, and a delete mark wins over the row it lies in. Row
    // hits carry their index; the parts below keep -1, which is also what IsHeld assumes by
    // default.
    if (const auto folder = columns_.FolderAt(where, layout)) {
        return {folder->onDeleteMark ? Part::FolderDelete : Part::FolderRow, folder->row};
    }
    if (const auto file = columns_.FileAt(where, layout)) {
        return {file->onDeleteMark ? Part::FileDelete : Part::FileRow, file->row};
    }
    // The save controls have rectangles in load mode too, so this flag is what keeps them from
    // being hit.
    const bool saving = mode_ == PresetBrowserMode::Save;
    return FirstHit(where, {{Part::Close, layout.closeButton},
                            {Part::NameField, layout.nameBox, saving},
                            {Part::Save, layout.saveButton, saving},
                            {Part::Default, layout.defaultButton, saving},
                            {Part::NewFolder, layout.folderButton},
                            {Part::FolderPath, columns_.FolderPathLink(layout), columns_.canGoUp},
                            {Part::BackRow, layout.backRow, columns_.canGoUp}})
        .value_or(Hit{});
}

// A press outside the panel comes straight here and leaves overwriteArmed_ as it was.
// IsOverwriteArmed still reports false once the panel is closed, and SetSaveLists clears the flag
// before the next opening.
void PresetBrowser::Dismiss() {
    Close();
    Report(onClosed);
}

void PresetBrowser::ReleaseButton(Hit hit) {
    // Save keeps the flag so that onSave can tell a confirming second click from the first. The
    // name field keeps it too. Disarming comes before the callbacks, so a callback that arms again
    // is not undone.
    if (hit.part != Part::Save && hit.part != Part::NameField) {
        SetOverwriteArmed(false);
    }
    switch (hit.part) {
        case Part::Close:
            return Dismiss();
        case Part::Save:
            return Report(onSave);
        case Part::Default:
            return Report(onDefault);
        case Part::NewFolder:
            return Report(onNewFolder);
        case Part::FolderPath:
        case Part::BackRow:
            return Report(onFolderUp);
        case Part::FolderRow:
            return Report(onFolderClicked, hit.index);
        case Part::FolderDelete:
            return Report(onDeleteFolder, hit.index);
        case Part::FileRow:
            return Report(onPresetClicked, hit.index);
        case Part::FileDelete:
            return Report(onDeletePreset, hit.index);
        // The name field is a hit part without an action, so clicking it leaves the panel as it
        // is.
        case Part::NameField:
        case Part::None:
            return;
    }
}

bool PresetBrowser::TakeWheel(const MouseWheelEvent& event) {
    const bool scrolled = columns_.ScrollByWheel(event, Layout());
    if (scrolled) {
        invalid();
    }
    // The result tells the caller whether the lists moved, not merely whether the panel saw the
    // event.
    return scrolled;
}

void PresetBrowser::DrawDialog(CDrawContext& context) const {
    const PresetBrowserLayout layout = Layout();
    const bool saving = mode_ == PresetBrowserMode::Save;
    DrawSheetFrame(context, getViewSize(), layout.panel, IsHeld(Part::Close));
    DrawSheetTitle(context, layout.header, saving ? "SAVE PRESET AS" : "LOAD PRESET");
    if (saving) {
        DrawSaveControls(context, layout);
    }
    // A pressed delete mark is a different part from its row, so HeldIndex gives -1 and the row is
    // not shown as held.
    DrawBrowserColumns(
        context, columns_, layout, kStyle,
        {IsHeld(Part::NewFolder), HeldIndex(Part::FolderRow), HeldIndex(Part::FileRow)});
}

void PresetBrowser::DrawSaveControls(CDrawContext& context,
                                     const PresetBrowserLayout& layout) const {
    DrawFramedRect(context, layout.nameBox, 4, Rgb(0x12151B), WithAlpha(kSheetOutline, 0x8C));
    DrawLabelText(context, "Default", layout.defaultButton, MakeSegoeUiSemiboldFont(10.6),
                  kSheetIdleInk, 0.9, kLeftText);

    const CColor fill = overwriteArmed_ ? DialogColors::danger : DialogColors::accent;
    // An armed button keeps its danger fill at alpha 217 even while pressed; only the unarmed one
    // brightens to 255.
    const bool lit = !overwriteArmed_ && IsHeld(Part::Save);
    DrawFramedRect(context, layout.saveButton, 3, WithAlpha(fill, lit ? 255 : 217),
                   DialogColors::hairline);
    DrawLabelText(context, overwriteArmed_ ? "overwrite ?" : "Save", layout.saveButton,
                  MakeSegoeUiSemiboldFont(11.2), Rgb(0x000000));
}

}  // namespace kuv::vst3::winui
