/*
 * Paints the two columns of a browser: first the outline, the headers and the divider, then for
 * each column its button or path and the rows in view. One template walks either list and is
 * handed a test for selection and a function that paints a row. Positions come from the layout and
 * the lists, looks that differ between browsers from the style, and pressed parts from the held
 * parts; none of these are changed here.
 */
#include "ui/dialogs/browser_drawing.h"

#include <string_view>

#include <vstgui/lib/cdrawcontext.h>

#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/fitted_text.h"
#include "ui/dialogs/sheet_style.h"

namespace kuv::vst3::winui {
namespace {

constexpr CColor kRowText = Rgb(0xB8BEC8, 0xE6);
constexpr CColor kDetailText = Rgb(0x858E99, 0xE0);
constexpr CColor kRowRule = Rgb(0x68707A, 0x24);
constexpr CColor kColumnRule = Rgb(0x767E88);
constexpr double kRowFontSize = 14.4;
constexpr double kMarkLineWidth = 1.2;

/// The row with its left and right edges moved in.
CRect Indented(const CRect& row, double left, double right = 0) {
    return {row.left + left, row.top, row.right - right, row.bottom};
}

void DrawBottomRule(CDrawContext& context, const CRect& rect, const CColor& color) {
    // The line is centred half a unit above the edge, so that at a width of one unit it stays
    // inside the rectangle and the fill of the next row does not cover it.
    const double y = rect.bottom - 0.5;
    DrawLine(context, {rect.left, y}, {rect.right, y}, color);
}

void DrawListHeader(CDrawContext& context, const CRect& header, std::string_view label) {
    FillRect(context, header, Rgb(0x0A0C0F, 0x80));
    DrawLabelText(context, label, Indented(header, 10), MakeSegoeUiBoldFont(11),
                  Rgb(0xC7CDD6, 0xEB), 1, kLeftText);
    DrawBottomRule(context, header, WithAlpha(kColumnRule, 0x38));
}

void DrawBackRow(CDrawContext& context, const CRect& row, bool canGoUp) {
    // Without a folder to go up to, the row keeps its place and is only drawn fainter.
    const CColor color = canGoUp ? kRowText : WithAlpha(kRowText, 0x59);
    DrawLabelText(context, "\u2190", Indented(row, 10), MakeSegoeUiSemiboldFont(13), color, 0,
                  kLeftText);
    DrawLabelText(context, "...", Indented(row, 34), MakeSegoeUiFont(kRowFontSize), color, 0,
                  kLeftText);
    DrawBottomRule(context, row, kRowRule);
}

void DrawFolderRow(CDrawContext& context, const BrowserRow& row, const CRect& rect, bool selected,
                   const BrowserStyle& style) {
    // The text of a deletable row ends 34 before the right edge, 4 short of the strip that
    // FolderDeleteMark starts at 30. Other rows take the inset from the style.
    DrawFittedText(context, row.label,
                   Indented(rect, 12, row.deletable ? 34 : style.folderTextInset),
                   selected ? MakeSegoeUiSemiboldFont(kRowFontSize) : MakeSegoeUiFont(kRowFontSize),
                   selected ? kSelectedRowText : kRowText);
    if (row.deletable) {
        // DrawBrowserList has already filled a selected row with the accent, so the mark changes
        // colour to stand out from it.
        DrawCross(context, FolderDeleteMark(rect).getCenter(), 8,
                  selected ? style.selectedFolderMark : kRowText, kMarkLineWidth);
    }
}

void DrawFileRow(CDrawContext& context, const BrowserRow& row, const CRect& rect, bool selected,
                 const BrowserStyle& style) {
    const CColor color = selected ? kSelectedRowText : kRowText;
    const CPoint iconCenter(rect.left + 18, rect.getCenter().y);
    // The name starts right of the icon and ends 100 before the right edge, exactly where
    // FileDeleteMark begins. The limit also holds for rows without a mark, so names end at the
    // same place in every row.
    DrawFittedText(context, row.label, Indented(rect, 34, 100), MakeSegoeUiFont(kRowFontSize),
                   color);
    if (row.isFolder) {
        FillRoundedRect(context, CenteredRect(iconCenter, 12, 9), 1.5, ScaleAlpha(color, 0.8));
        // Folders get neither a delete mark nor a detail text. FileAt follows the same rule for
        // the mark.
        return;
    }
    style.drawFileIcon(context, iconCenter, ScaleAlpha(color, 0.85));
    if (row.deletable) {
        DrawCross(context, FileDeleteMark(rect).getCenter(), style.fileMarkSize,
                  Rgb(0xC47C7C, 0xF2), kMarkLineWidth);
    }
    DrawLabelText(context, row.detail, Indented(rect, 0, 10), MakeSegoeUiFont(11.2),
                  selected ? WithAlpha(kSelectedRowText, 0xB3) : kDetailText, 0, kRightText);
}

/// Draws the rows that are in view. `isSelected` takes a row's index.
template <typename IsSelected, typename DrawRow>
void DrawBrowserList(CDrawContext& context, const BrowserList& list, const CRect& bounds,
                     const BrowserStyle& style, IsSelected isSelected, DrawRow drawRow) {
    // Rows scrolled partly out of view would otherwise paint over the header or below the list.
    // The clip lasts as long as this object, so it has to be a named local that outlives the loop.
    const VSTGUI::ConcatClip clip(context, bounds);
    for (int index = 0; index < list.RowCount(); ++index) {
        const CRect rect = list.RowRect(index, bounds);
        // The loop visits every row, but only those that overlap the list are painted.
        if (!rect.rectOverlap(bounds)) {
            continue;
        }
        const bool selected = isSelected(index);
        if (selected) {
            FillRect(context, rect, DialogColors::accent);
        }
        // The order matters: the accent lies below the row's content, and the rule comes last so
        // that the fill does not hide it.
        drawRow(context, list.Rows()[index], rect, selected, style);
        DrawBottomRule(context, rect, kRowRule);
    }
}

void DrawFolderColumn(CDrawContext& context, const BrowserColumns& columns,
                      const BrowserLayout& layout, const BrowserStyle& style,
                      const BrowserHeldParts& held) {
    FillHeaderButton(context, layout.folderButton, held.folderButton);
    DrawLabelText(context, style.folderButtonLabel, layout.folderButton, MakeSegoeUiBoldFont(10.2),
                  SheetInk(held.folderButton), 0.9);
    // A pressed row already looks selected before the button is released. The value -1 for no row
    // matches nothing, since indices start at 0.
    const auto isSelected = [&](int index) {
        return index == columns.selectedFolder || index == held.folderRow;
    };
    DrawBrowserList(context, columns.folders, layout.folderList, style, isSelected, DrawFolderRow);
}

void DrawFileColumn(CDrawContext& context, const BrowserColumns& columns,
                    const BrowserLayout& layout, const BrowserStyle& style,
                    const BrowserHeldParts& held) {
    DrawFittedText(context, columns.folderPath, layout.folderPath, MakeSegoeUiSemiboldFont(10),
                   WithAlpha(DialogColors::link, 191));
    // A layout made without a back row gives it no height, which counts as empty here.
    if (!layout.backRow.isEmpty()) {
        DrawBackRow(context, layout.backRow, columns.canGoUp);
    }
    if (columns.files.Rows().empty()) {
        // Without rows the scroll offset clamps to 0, so row 0 is the place at the top of the list
        // where a first row would be.
        DrawLabelText(context, style.emptyText,
                      Indented(columns.files.RowRect(0, layout.fileList), 10),
                      MakeSegoeUiFont(13.2), kDetailText, 0, kLeftText);
    }
    const auto isSelected = [&](int index) {
        const BrowserRow& row = columns.files.Rows()[index];
        // Files are matched by label and not by index, so the selection stays with its file when
        // SetRows puts it at another index. Two files with the same label would both be shown
        // selected. A folder of that name is not, unless it is being pressed.
        return (!row.isFolder && row.label == columns.selectedName) || index == held.fileRow;
    };
    DrawBrowserList(context, columns.files, layout.fileList, style, isSelected, DrawFileRow);
}

}  // namespace

void DrawBrowserColumns(CDrawContext& context, const BrowserColumns& columns,
                        const BrowserLayout& layout, const BrowserStyle& style,
                        const BrowserHeldParts& held) {
    StrokeRoundedRect(context, layout.content, 4, DialogColors::hairline, 1);
    DrawListHeader(context, layout.folderHeader, "FOLDERS");
    DrawListHeader(context, layout.fileHeader, "FILES");
    // The divider between the columns runs down to the bottom of the list. It is vertical because
    // the folder header and the folder list share their right edge.
    DrawLine(context, layout.folderHeader.getTopRight(), layout.folderList.getBottomRight(),
             WithAlpha(kColumnRule, 0x33));
    DrawFolderColumn(context, columns, layout, style, held);
    DrawFileColumn(context, columns, layout, style, held);
}

void FillHeaderButton(CDrawContext& context, const CRect& rect, bool lit) {
    FillRoundedRect(context, rect, 2, lit ? DialogColors::accent : Rgb(0x1A1D25));
}

}  // namespace kuv::vst3::winui
