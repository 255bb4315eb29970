#pragma once

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

inline constexpr double kBrowserRowHeight = 36;

/// The frame that the preset browser and the load-sample dialog share: a title row above a folder
/// column and a file column.
struct BrowserLayout {
    /// Centred in `view`. The back row takes its height from the file list.
    BrowserLayout(const CRect& view, bool hasBackRow);

    CRect panel;
    CRect header;
    CRect closeButton;
    CRect content;
    CRect folderHeader;
    CRect fileHeader;
    CRect folderButton;  ///< "NEW" or "ADD".
    CRect folderPath;    ///< The room that the path has in the file header.
    CRect folderList;
    CRect backRow;  ///< Empty when there is none.
    CRect fileList;
};

}  // namespace kuv::vst3::winui
