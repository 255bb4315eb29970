/*
 * Works out where an arrow key lands among the file rows, and turns the entered subfolders into a
 * path or display text.
 */
#include "ui/editor/model/browser_lists.h"

#include <algorithm>

#include "document/utf8.h"

namespace kuv::vst3 {

std::optional<int> BrowserLists::FileRowAfterStep(int step) const {
    const auto first = static_cast<int>(std::ranges::count_if(files, &winui::BrowserRow::isFolder));
    const auto last = static_cast<int>(files.size()) - 1;
    // With two subfolders and files in rows 2 to 4, Up lands on 4 when nothing is highlighted, but
    // from row 2 gives 1, which is rejected below.
    int target = step < 0 ? last : first;
    for (int row = first; row <= last; ++row) {
        if (files[row].label == selectedName) {
            target = row + step;
        }
    }
    return target >= first && target <= last ? std::optional{target} : std::nullopt;
}

std::filesystem::path FolderStack::PathFrom(const std::filesystem::path& root) const {
    // Appending an empty path would add a trailing separator to the root.
    return root.empty() || below_.empty() ? root : root / below_;
}

std::string FolderStack::Text() const {
    std::string text;
    for (const std::filesystem::path& name : below_) {
        text += (text.empty() ? "" : "/") + PathToUtf8(name);
    }
    return text;
}

}  // namespace kuv::vst3
