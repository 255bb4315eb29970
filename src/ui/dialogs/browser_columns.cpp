/*
 * Finds what the pointer is on in the two columns of a browser and hands rows and scrolling on to
 * the two lists. Methods that depend on positions take the layout from the caller, and it has to
 * be the one on screen. The delete mark rectangles also serve the drawing code, so a mark is hit
 * where it is drawn.
 */
#include "ui/dialogs/browser_columns.h"

#include <algorithm>
#include <utility>

#include <vstgui/lib/events.h>

#include "ui/controls/wheel.h"

namespace kuv::vst3::winui {
namespace {

/// An estimate, since there is no context to measure with when the mouse is handled.
constexpr double kPathWidthPerByte = 5.8;

}  // namespace

CRect BrowserColumns::FolderPathLink(const BrowserLayout& layout) const {
    if (folderPath.empty()) {
        return {};
    }
    // A path of 20 bytes gives 6 + 116 = 122. Bytes are counted, not characters, so a path with
    // multi-byte characters gets a wider link; the room in the header is the upper limit.
    const double width = 6 + kPathWidthPerByte * static_cast<double>(folderPath.size());
    return CRect(layout.folderPath).setWidth(std::min(width, layout.folderPath.getWidth()));
}

std::optional<BrowserRowHit> BrowserColumns::FolderAt(const CPoint& where,
                                                      const BrowserLayout& layout) const {
    const std::optional<int> row = folders.ListRowAt(where, layout.folderList);
    if (!row) {
        return std::nullopt;
    }
    // The mark is asked for with the whole list as its row, which gives a strip over the full
    // height. That is enough, because ListRowAt has already settled the row.
    return BrowserRowHit{*row, folders.Rows()[*row].deletable &&
                                   FolderDeleteMark(layout.folderList).pointInside(where)};
}

std::optional<BrowserRowHit> BrowserColumns::FileAt(const CPoint& where,
                                                    const BrowserLayout& layout) const {
    const std::optional<int> row = files.ListRowAt(where, layout.fileList);
    if (!row) {
        return std::nullopt;
    }
    const BrowserRow& file = files.Rows()[*row];
    // A folder in the file column never reports its mark, just as DrawFileRow draws none for it.
    return BrowserRowHit{*row, file.deletable && !file.isFolder &&
                                   FileDeleteMark(layout.fileList).pointInside(where)};
}

void BrowserColumns::SetRows(std::vector<BrowserRow> folderRows, std::vector<BrowserRow> fileRows,
                             const BrowserLayout& layout) {
    folders.SetRows(std::move(folderRows), layout.folderList);
    files.SetRows(std::move(fileRows), layout.fileList);
}

void BrowserColumns::ScrollToTop() {
    folders.ScrollToTop();
    files.ScrollToTop();
}

bool BrowserColumns::ScrollByWheel(const MouseWheelEvent& event, const BrowserLayout& layout) {
    if (event.deltaY == 0) {
        return false;
    }
    if (layout.fileList.pointInside(event.mousePosition)) {
        files.ScrollByWheel(WheelNotches(event), layout.fileList);
        // The wheel counts as handled even if the list is already at its end and does not move.
        return true;
    }
    if (layout.folderList.pointInside(event.mousePosition)) {
        folders.ScrollByWheel(WheelNotches(event), layout.folderList);
        return true;
    }
    return false;
}

CRect FolderDeleteMark(const CRect& row) {
    return {row.right - 30, row.top, row.right - 12, row.bottom};
}

// Ends 72 before the right edge to leave room for the detail text. For a row whose right edge is
// at 600 the mark spans 500 to 528.
CRect FileDeleteMark(const CRect& row) {
    return {row.right - 100, row.top, row.right - 72, row.bottom};
}

}  // namespace kuv::vst3::winui
