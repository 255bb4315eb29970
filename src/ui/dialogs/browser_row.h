#pragma once

#include <string>

namespace kuv::vst3::winui {

/// One row of either column of the preset browser or of the load-sample dialog.
struct BrowserRow {
    std::string label;
    std::string detail;  ///< Drawn at the right of a file row: its size. Empty for a folder.
    bool isFolder = false;
    bool deletable = false;  ///< The row shows a delete mark.

    bool operator==(const BrowserRow&) const = default;
};

}  // namespace kuv::vst3::winui
