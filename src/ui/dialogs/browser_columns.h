#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/controls/toolkit.h"
#include "ui/dialogs/browser_layout.h"
#include "ui/dialogs/browser_list.h"

namespace kuv::vst3::winui {

/// A row under the pointer.
struct BrowserRowHit {
    int row;
    bool onDeleteMark;
};

/// What the two columns of a browser hold, and where the pointer is in them.
struct BrowserColumns {
    BrowserList folders;
    BrowserList files;
    int selectedFolder = -1;
    std::string selectedName;  ///< The file with this label is shown selected.
    std::string folderPath;
    bool canGoUp = false;

    /// The part of the file header in which a click on the path goes up; empty without a path.
    [[nodiscard]] CRect FolderPathLink(const BrowserLayout& layout) const;
    [[nodiscard]] std::optional<BrowserRowHit> FolderAt(const CPoint& where,
                                                        const BrowserLayout& layout) const;
    [[nodiscard]] std::optional<BrowserRowHit> FileAt(const CPoint& where,
                                                      const BrowserLayout& layout) const;

    void SetRows(std::vector<BrowserRow> folderRows, std::vector<BrowserRow> fileRows,
                 const BrowserLayout& layout);
    void ScrollToTop();
    /// Scrolls the list under the pointer. False when there is none or the wheel did not turn.
    bool ScrollByWheel(const MouseWheelEvent& event, const BrowserLayout& layout);
};

/// Where a row of the folder list has its delete mark.
[[nodiscard]] CRect FolderDeleteMark(const CRect& row);
/// Where a row of the file list has its delete mark.
[[nodiscard]] CRect FileDeleteMark(const CRect& row);

}  // namespace kuv::vst3::winui
