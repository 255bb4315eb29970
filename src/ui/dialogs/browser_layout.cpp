/*
 * Computes the rectangles of a browser from the size of the view. The panel comes first, then the
 * header and the content inside it, and then the content is split into a folder column and a file
 * column. Later rectangles are built from earlier ones, so the order of the assignments matters.
 */
#include "ui/dialogs/browser_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/drawing.h"
#include "ui/dialogs/sheet_style.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kColumnHeaderHeight = 40;

double BrowserSplitX(const CRect& content) {
    // Rounded down so that the edge shared by the columns has a whole coordinate: 100 + 0.4 * 604
    // = 341.6 becomes 341.
    return std::floor(content.left + 0.4 * content.getWidth());
}

}  // namespace

BrowserLayout::BrowserLayout(const CRect& view, bool hasBackRow) {
    panel = CenteredRect(view.getCenter(), kSheetWidthFraction * view.getWidth(),
                         std::max(0.75 * view.getHeight(), kMinSheetHeight));
    header = {panel.left + 18, panel.top + 8, panel.right - 18, panel.top + 44};
    closeButton = SheetCloseButton(panel);
    content = {panel.left + 8, panel.top + 52, panel.right - 8, panel.bottom - 8};

    const double splitX = BrowserSplitX(content);
    const double listTop = content.top + kColumnHeaderHeight;
    folderHeader = {content.left, content.top, splitX, listTop};
    fileHeader = {splitX, content.top, content.right, listTop};
    folderButton = {splitX - 52, content.top + 8, splitX - 10, content.top + 32};
    folderPath = {splitX + 54, content.top, content.right - 10, listTop};
    folderList = {content.left, listTop, splitX, content.bottom};
    backRow = {splitX, listTop, content.right, listTop + (hasBackRow ? kBrowserRowHeight : 0)};
    // Without a back row its bottom equals listTop, and both lists start level. With one the file
    // list starts 36 lower.
    fileList = {splitX, backRow.bottom, content.right, content.bottom};
}

}  // namespace kuv::vst3::winui
