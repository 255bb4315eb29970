#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs/browser_row.h"

namespace kuv::vst3 {

/// What the two columns of the preset browser or of the sample browser show.
struct BrowserLists {
    std::vector<winui::BrowserRow> folders;
    std::vector<winui::BrowserRow> files;  ///< Subfolders come first.
    int selectedFolder = -1;
    std::string selectedName;  ///< The file with this label is highlighted.
    std::string folderPath;    ///< The way down from the selected folder; empty at its top.

    [[nodiscard]] bool CanGoUp() const { return !folderPath.empty(); }
    /// False when `files` holds nothing but subfolders.
    [[nodiscard]] bool HasFiles() const { return !files.empty() && !files.back().isFolder; }

    /// The row that Up (-1) or Down (+1) moves to: the last or the first file while none is
    /// highlighted, and nothing beyond either end.
    [[nodiscard]] std::optional<int> FileRowAfterStep(int step) const;
};

/// What an arrow key did in a browser.
struct BrowserStep {
    bool handled = false;
    std::optional<int> row;  ///< The file row that it moved to.
};

/// The subfolders that the user has entered, one inside the other.
class FolderStack {
public:
    void Enter(const std::filesystem::path& subfolder) { below_ /= subfolder.filename(); }
    void Leave() { below_ = below_.parent_path(); }
    void Clear() { below_.clear(); }

    /// The innermost folder when the stack begins in `root`. Empty for an empty root.
    [[nodiscard]] std::filesystem::path PathFrom(const std::filesystem::path& root) const;
    /// The names, joined by "/".
    [[nodiscard]] std::string Text() const;

private:
    std::filesystem::path below_;
};

/// The element that a view's row number stands for; null when there is none.
template <typename Element>
[[nodiscard]] const Element* AtRow(const std::vector<Element>& elements, int row) {
    return row >= 0 && row < std::ssize(elements) ? &elements[row] : nullptr;
}

}  // namespace kuv::vst3
