/*
 * Keeps the rows of a column with a scroll offset in view units, and converts between row indices,
 * rectangles and points. Positions are computed from the offset clamped to the bounds of the call,
 * so a stored offset that has become too large does no harm.
 */
#include "ui/dialogs/browser_list.h"

#include <algorithm>
#include <utility>

#include "ui/dialogs/browser_layout.h"

namespace kuv::vst3::winui {

void BrowserList::SetRows(std::vector<BrowserRow> rows, const CRect& bounds) {
    rows_ = std::move(rows);
    // Has to follow the move, since the clamp counts the new rows.
    scroll_ = Scroll(bounds);
}

void BrowserList::ScrollByWheel(double notches, const CRect& bounds) {
    scroll_ = ClampListScroll(Scroll(bounds) - notches * kBrowserRowHeight, bounds);
}

bool BrowserList::EnsureRowVisible(int row, const CRect& bounds) {
    if (row < 0 || row >= RowCount()) {
        return false;
    }
    const double rowAtTop = row * kBrowserRowHeight;
    const double rowAtBottom = rowAtTop + kBrowserRowHeight - bounds.getHeight();
    // In a list 100 high, row 5 needs an offset from 116 to 180: 0 becomes 116, 150 stays and 300
    // becomes 180. In a list lower than one row the top of the row wins.
    scroll_ = ClampListScroll(std::min(std::max(Scroll(bounds), rowAtBottom), rowAtTop), bounds);
    return true;
}

CRect BrowserList::RowRect(int row, const CRect& bounds) const {
    const double top = bounds.top + row * kBrowserRowHeight - Scroll(bounds);
    return {bounds.left, top, bounds.right, top + kBrowserRowHeight};
}

std::optional<int> BrowserList::ListRowAt(const CPoint& where, const CRect& bounds) const {
    if (!bounds.pointInside(where)) {
        return std::nullopt;
    }
    const auto row = static_cast<int>((where.y - bounds.top + Scroll(bounds)) / kBrowserRowHeight);
    // The space below the last row belongs to no row.
    return row < RowCount() ? std::optional(row) : std::nullopt;
}

double BrowserList::ClampListScroll(double scroll, const CRect& bounds) const {
    const double hiddenHeight = RowCount() * kBrowserRowHeight - bounds.getHeight();
    // When the rows do not fill the list the hidden height is negative. Raising it to 0 keeps the
    // limits in the order that std::clamp requires.
    return std::clamp(scroll, 0.0, std::max(hiddenHeight, 0.0));
}

}  // namespace kuv::vst3::winui
