#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// One row of a menu.
struct DropdownItem {
    std::string text;
    bool selected = false;  ///< The current choice, drawn highlighted.
    bool enabled = true;
    bool separator = false;       ///< A thin divider in place of a row.
    std::optional<CColor> color;  ///< Makes the row a swatch of this colour.
    bool keepOpen = false;        ///< Choosing the row leaves the list open, for a submenu.
};

/// The rows of a `DropdownList` or of its submenu, and where they lie.
struct DropdownMenu {
    std::vector<DropdownItem> items;
    int columns = 1;     ///< More than one make a grid of cells of a fixed size.
    double scale = 1.0;  ///< Multiplies every size.
    CRect rect;

    [[nodiscard]] double RowHeight(const DropdownItem& item) const;
    [[nodiscard]] double ListHeight() const;
    [[nodiscard]] double GridWidth() const;
    [[nodiscard]] CRect ItemRect(int row) const;

    /// The row under the point, unless it is a separator or disabled.
    [[nodiscard]] std::optional<int> HitTest(const CPoint& where) const;

    /// Highlights the selected rows and `heldRow`.
    void Draw(CDrawContext& context, std::optional<int> heldRow, const CColor& highlight,
              const CColor& highlightText) const;
};

}  // namespace kuv::vst3::winui
