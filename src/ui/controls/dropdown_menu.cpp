/*
 * Lays out, hit-tests and draws menu rows, either as one column with individual heights or as a
 * grid of equal cells. Row positions are not stored: `ItemRect` works them out from the items,
 * scale and menu rectangle. Hit testing and drawing both go through it, so a press lands on the
 * row that is seen there.
 */
#include "ui/controls/dropdown_menu.h"

#include "ui/controls/dialog_colors.h"
#include "ui/controls/drawing.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

// In unscaled units.
constexpr double kPadding = 3.0;
constexpr double kGap = 1.0;
constexpr double kRowHeight = 29.0;
constexpr double kSeparatorHeight = 3.0;
constexpr double kSeparatorInset = 8.0;
constexpr double kCellWidth = 62.0;
constexpr double kTextInset = 12.0;
constexpr double kFontSize = 14.0;
constexpr double kListRadius = 5.0;
constexpr double kRowRadius = 4.0;

constexpr CColor kSwatchOutline = Rgb(0xFFFFFF, 0x99);

double GridExtent(int cells, double cellSize) {
    // Each cell brings a gap, and the last one is taken off again: three rows of 29 give 6 + 3 *
    // 30 - 1 = 95.
    return 2 * kPadding + cells * (cellSize + kGap) - kGap;
}

void DrawRowBackground(CDrawContext& context, const CRect& rect, double radius,
                       const DropdownItem& item, bool highlighted, const CColor& highlight) {
    // A swatch keeps its own colour, so its highlight is only an outline.
    if (item.color) {
        DrawFramedRect(context, rect, radius, *item.color, highlighted ? kSwatchOutline : kNoColor);
    } else if (highlighted) {
        FillRoundedRect(context, rect, radius, highlight);
    }
}

CColor RowTextColor(const DropdownItem& item, bool highlighted, const CColor& highlightText) {
    const CColor plain = ScaleColor(PaletteColor(ThemeColor::TopbarButtonText), 1.35);
    // The swatch case comes first, so the highlight's text colour never applies to a swatch.
    const CColor color = item.color ? DialogColors::ink : highlighted ? highlightText : plain;
    return ScaleAlpha(color, item.enabled ? 1.0 : 0.4);
}

}  // namespace

double DropdownMenu::RowHeight(const DropdownItem& item) const {
    return scale * (item.separator ? kSeparatorHeight : kRowHeight);
}

double DropdownMenu::ListHeight() const {
    if (columns > 1) {
        // Rounds up, so a part-filled last row counts: 7 items in 3 columns make (7 + 2) / 3 = 3
        // rows.
        const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
        return scale * GridExtent(rows, kRowHeight);
    }
    // Starts one gap short because the loop adds a gap after every row, the last included. Two
    // rows and a separator at scale 1 give 5 + 30 + 30 + 4 = 69.
    double height = scale * (2 * kPadding - kGap);
    for (const DropdownItem& item : items) {
        height += RowHeight(item) + scale * kGap;
    }
    return height;
}

double DropdownMenu::GridWidth() const {
    return scale * GridExtent(columns, kCellWidth);
}

CRect DropdownMenu::ItemRect(int row) const {
    CRect item = InsetRect(rect, scale * kPadding);
    if (columns > 1) {
        // Cells fill from left to right, then down. In 3 columns, item 7 is in grid row 2 and
        // column 1, so at scale 1 it is moved by 63 and 60.
        const int gridRow = row / columns;
        item.setSize({scale * kCellWidth, scale * kRowHeight});
        return item.offset(scale * (kCellWidth + kGap) * (row % columns),
                           scale * (kRowHeight + kGap) * gridRow);
    }
    // Heights differ between rows and separators, so the top is found by adding up all rows above.
    // `row` must be a valid index.
    for (int above = 0; above < row; ++above) {
        item.top += RowHeight(items[above]) + scale * kGap;
    }
    // The height is set last, since it counts from the top that the loop has moved.
    return item.setHeight(RowHeight(items[row]));
}

std::optional<int> DropdownMenu::HitTest(const CPoint& where) const {
    for (int row = 0; row < std::ssize(items); ++row) {
        // Rectangles leave out the gaps and padding, so a point there hits no row.
        if (items[row].enabled && !items[row].separator && ItemRect(row).pointInside(where)) {
            return row;
        }
    }
    return std::nullopt;
}

void DropdownMenu::Draw(CDrawContext& context, std::optional<int> heldRow, const CColor& highlight,
                        const CColor& highlightText) const {
    if (items.empty()) {
        return;
    }
    DrawFramedRect(context, rect, scale * kListRadius, PaletteColor(ThemeColor::TopbarButtonBg),
                   DialogColors::border);
    const Font font = MakeSegoeUiBoldFont(scale * kFontSize);
    for (int row = 0; row < std::ssize(items); ++row) {
        const DropdownItem& item = items[row];
        CRect area = ItemRect(row);
        if (item.separator) {
            // The inset applies at both ends; the line's thickness of 1 is not scaled.
            const double length = area.getWidth() - 2 * scale * kSeparatorInset;
            FillRect(context, CenteredRect(area.getCenter(), length, 1.0), DialogColors::border);
            continue;
        }
        // An empty `heldRow` equals no row, so only selected rows are highlighted then.
        const bool highlighted = item.selected || row == heldRow;
        DrawRowBackground(context, area, scale * kRowRadius, item, highlighted, highlight);
        // Grid text is centred in its cell and needs no indent. In a list only the left edge
        // moves, after the background has been drawn at full width.
        area.left += columns > 1 ? 0.0 : scale * kTextInset;
        DrawLabelText(context, item.text, area, font,
                      RowTextColor(item, highlighted, highlightText), 0.0,
                      columns > 1 ? kCenterText : kLeftText);
    }
}

}  // namespace kuv::vst3::winui
