/*
 * Lays out, draws and handles input for the sample browser and its preview controls. HitTest turns
 * a point into a part and a row, and ReleaseButton turns that hit into a callback; the level bar
 * is handled apart, by drag and wheel. The dialog changes none of the rows, labels or levels it
 * was given: it reports a request and shows the outcome once the owner calls a setter. The layout
 * is computed anew from the view size at each use, so drawing and hit testing agree.
 */
#include "ui/dialogs/load_sample_dialog.h"

#include <utility>

#include <vstgui/lib/events.h>

#include "ui/controls/drawing.h"
#include "ui/controls/path.h"
#include "ui/controls/text.h"
#include "ui/dialogs/browser_drawing.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/sheet_style.h"

namespace kuv::vst3::winui {
namespace {

using Part = LoadSampleDialogPart;

void DrawSampleIcon(CDrawContext& context, const CPoint& center, const CColor& color) {
    // Three vertical strokes 4 apart, growing to the right: 4, 8 and 12 long.
    for (const auto& [offset, reach] : {std::pair{-4.0, 2.0}, {0.0, 4.0}, {4.0, 6.0}}) {
        DrawLine(context, center + CPoint(offset, -reach), center + CPoint(offset, reach), color,
                 1.4);
    }
}

void DrawSpeakerGlyph(CDrawContext& context, const CPoint& center, const CColor& color) {
    const auto at = [&](double x, double y) { return center + CPoint(x, y); };
    FillPolygon(context, {at(-6, -3), at(-2, -3), at(1, -6), at(1, 6), at(-2, 3), at(-6, 3)},
                color);
    // Two arcs around one centre, each from -50 to 50 degrees, so they bulge to the right, away
    // from the cone.
    for (const double diameter : {6.0, 12.0}) {
        StrokePath(context, color, 1.2, [&](Path& path) {
            path.addArc(CenteredRect(at(2, 0), diameter, diameter), -50, 50, true);
        });
    }
}

void DrawPreviewButtonBox(CDrawContext& context, const CRect& rect, bool lit) {
    FillHeaderButton(context, rect, lit);
    StrokeRoundedRect(context, rect, 2, WithAlpha(kSheetOutline, 0x8C), 1);
}

constexpr BrowserStyle kStyle{.folderButtonLabel = "ADD",
                              .emptyText = "No samples",
                              .folderTextInset = 34,
                              .selectedFolderMark = kSelectedRowText,
                              .fileMarkSize = 8,
                              .drawFileIcon = DrawSampleIcon};

}  // namespace

LoadSampleLayout::LoadSampleLayout(const CRect& view) : BrowserLayout(view, true) {
    const double width = panel.getWidth();
    levelBar = RectIn(panel, width - 195, 18, width - 117, 34);
    channelButton = RectIn(panel, width - 111, 60, width - 53, 84);
    autoPlayButton = RectIn(panel, width - 47, 60, width - 18, 84);
    // Ends the title 8 before the level bar whether or not the bar is shown, so switching
    // auto-play does not move it.
    header.right = levelBar.left - 8;
    folderPath = {fileHeader.left + 56, fileHeader.top, fileHeader.right - 111, fileHeader.bottom};
}

void LoadSampleDialog::Open(int slot) {
    slot_ = slot;
    columns_.ScrollToTop();
    Reveal();
}

void LoadSampleDialog::SetLists(std::vector<BrowserRow> folders, std::vector<BrowserRow> files,
                                int selectedFolder, std::string selectedName,
                                std::string folderPath, bool canGoUp) {
    columns_.SetRows(std::move(folders), std::move(files), Layout());
    columns_.selectedFolder = selectedFolder;
    columns_.selectedName = std::move(selectedName);
    columns_.folderPath = std::move(folderPath);
    columns_.canGoUp = canGoUp;
    invalid();
}

void LoadSampleDialog::EnsureRowVisible(int row) {
    // A closed dialog is left alone, since Open scrolls to the top anyway.
    if (IsOpen() && columns_.files.EnsureRowVisible(row, Layout().fileList)) {
        invalid();
    }
}

LoadSampleDialog::Hit LoadSampleDialog::HitTest(const CPoint& where) const {
    const LoadSampleLayout layout = Layout();
    // Rows come first; the buttons are tried only when the point lies on no row. A delete mark
    // gives a part of its own, so a click on it does not also pick the row.
    if (const auto folder = columns_.FolderAt(where, layout)) {
        return {folder->onDeleteMark ? Part::FolderRemove : Part::FolderRow, folder->row};
    }
    if (const auto file = columns_.FileAt(where, layout)) {
        return {file->onDeleteMark ? Part::FileDelete : Part::FileRow, file->row};
    }
    return FirstHit(where, {{Part::Close, layout.closeButton},
                            {Part::AddFolder, layout.folderButton},
                            {Part::Channel, layout.channelButton},
                            {Part::AutoPlay, layout.autoPlayButton},
                            {Part::FolderPath, columns_.FolderPathLink(layout), columns_.canGoUp},
                            {Part::BackRow, layout.backRow, columns_.canGoUp}})
        .value_or(Hit{});
}

void LoadSampleDialog::Dismiss() {
    // Closing comes before reporting, so that a callback which opens the dialog again is not
    // undone.
    Close();
    Report(onClosed);
}

void LoadSampleDialog::ReleaseButton(Hit hit) {
    switch (hit.part) {
        case Part::Close:
            return Dismiss();
        case Part::AddFolder:
            return Report(onAddFolder);
        case Part::Channel:
            return Report(onChannelToggle);
        case Part::AutoPlay:
            return Report(onAutoPlayToggle);
        case Part::FolderPath:
        case Part::BackRow:
            return Report(onFolderUp);
        case Part::FolderRow:
            return Report(onFolderClicked, hit.index);
        case Part::FolderRemove:
            return Report(onRemoveFolder, hit.index);
        case Part::FileRow:
            return Report(onFileClicked, hit.index);
        case Part::FileDelete:
            return Report(onDeleteRecording, hit.index);
        case Part::None:
            return;
    }
}

bool LoadSampleDialog::BeginDrag(const CPoint& where, const CButtonState&) {
    if (!IsOverLevelBar(where)) {
        return false;
    }
    levelBar_.BeginDrag(where);
    return true;
}

void LoadSampleDialog::DragTo(const CPoint& where) {
    // Each movement can report, so the owner hears of new levels during the drag and not just at
    // its end.
    ReportLevel(levelBar_.DragTo(where));
}

void LoadSampleDialog::EndDrag(DragEnd end) {
    // A drag that ends in another way must not count as a click, or it could complete a pair and
    // reset the level.
    if (end == DragEnd::Released) {
        ReportLevel(levelBar_.Release(doubleClick));
    }
}

bool LoadSampleDialog::TakeWheel(const MouseWheelEvent& event) {
    // The bar takes precedence over the lists: a turn over it does not scroll them, even when it
    // is too small for a step or the level is at its limit.
    if (IsOverLevelBar(event.mousePosition)) {
        ReportLevel(levelBar_.TurnWheel(event));
    } else if (columns_.ScrollByWheel(event, Layout())) {
        invalid();
    }
    return true;
}

void LoadSampleDialog::DrawDialog(CDrawContext& context) const {
    const LoadSampleLayout layout = Layout();
    DrawSheetFrame(context, getViewSize(), layout.panel, IsHeld(Part::Close));
    // Slots count from 0 but are shown from 1, so slot 0 reads "LOAD SAMPLE 1".
    DrawSheetTitle(context, layout.header, "LOAD SAMPLE " + std::to_string(slot_ + 1));
    if (autoPlay_) {
        levelBar_.Draw(context, layout.levelBar);
    }
    DrawBrowserColumns(
        context, columns_, layout, kStyle,
        {IsHeld(Part::AddFolder), HeldIndex(Part::FolderRow), HeldIndex(Part::FileRow)});
    DrawPreviewButtons(context, layout);
}

void LoadSampleDialog::DrawPreviewButtons(CDrawContext& context,
                                          const LoadSampleLayout& layout) const {
    const bool channelLit = IsHeld(Part::Channel);
    DrawPreviewButtonBox(context, layout.channelButton, channelLit);
    DrawLabelText(context, channelLabel_, layout.channelButton, MakeSegoeUiSemiboldFont(10.2),
                  channelLit ? kSheetLitInk : Rgb(0xC2C8D1, 0xEB));

    // Lit while auto-play is on as well as while the button is held; the channel button lights
    // only while held.
    const bool autoPlayLit = autoPlay_ || IsHeld(Part::AutoPlay);
    DrawPreviewButtonBox(context, layout.autoPlayButton, autoPlayLit);
    DrawSpeakerGlyph(context, layout.autoPlayButton.getCenter(), SheetInk(autoPlayLit));
}

bool LoadSampleDialog::IsOverLevelBar(const CPoint& where) const {
    // With auto-play off the bar is not drawn, so its area must not react either.
    return autoPlay_ && LevelBar::Reaches(Layout().levelBar, where);
}

void LoadSampleDialog::ReportLevel(std::optional<int> level) const {
    // An empty level means there is no change to ask for. Otherwise the bar still shows the old
    // level until SetShownLevel is called.
    if (level) {
        Report(onPreviewLevel, *level);
    }
}

}  // namespace kuv::vst3::winui
