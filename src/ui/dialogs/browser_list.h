#pragma once

#include <optional>
#include <vector>

#include "ui/controls/toolkit.h"
#include "ui/dialogs/browser_row.h"

namespace kuv::vst3::winui {

/// The rows of one browser column and how far they are scrolled. `bounds` is always the rectangle
/// that the list is shown in now; the list never scrolls past its first or its last row.
class BrowserList {
public:
    [[nodiscard]] const std::vector<BrowserRow>& Rows() const { return rows_; }
    [[nodiscard]] int RowCount() const { return static_cast<int>(rows_.size()); }
    /// Keeps the scroll offset as far as the new rows allow.
    void SetRows(std::vector<BrowserRow> rows, const CRect& bounds);

    void ScrollToTop() { scroll_ = 0; }
    /// Scrolls one row up for each notch of the wheel.
    void ScrollByWheel(double notches, const CRect& bounds);
    /// Scrolls just enough to show the whole row; false when there is no such row.
    bool EnsureRowVisible(int row, const CRect& bounds);

    [[nodiscard]] CRect RowRect(int row, const CRect& bounds) const;
    [[nodiscard]] std::optional<int> ListRowAt(const CPoint& where, const CRect& bounds) const;

private:
    [[nodiscard]] double ClampListScroll(double scroll, const CRect& bounds) const;
    /// The offset in use: the bounds may have grown since it was stored.
    [[nodiscard]] double Scroll(const CRect& bounds) const {
        return ClampListScroll(scroll_, bounds);
    }

    std::vector<BrowserRow> rows_;
    double scroll_ = 0;
};

}  // namespace kuv::vst3::winui
