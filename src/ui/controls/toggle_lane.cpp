/*
 * Lets the user paint cell states with a press and a drag. The press picks the state to paint from
 * the cell it hits, and the drag reuses it through `paintValue_`, so `OnPress` has to come first.
 * Both write through `ChangeCell`, which stores, redraws and reports.
 */
#include "ui/controls/toggle_lane.h"

#include <algorithm>

#include "ui/controls/drawing.h"
#include "ui/controls/path.h"
#include "ui/controls/step_grid.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kCellInset = 2.0;
// Only reachable in a lane with at least three states.
constexpr int kTieState = 2;

void DrawTieGlyph(CDrawContext& context, const CRect& cell, const CColor& color) {
    const CRect box(cell.left + 6, cell.top + 4, cell.right - 6, cell.bottom - 6);
    // Cells up to 12 wide or 10 high leave no room for the glyph.
    if (box.isEmpty()) {
        return;
    }
    const double endY = box.top + 0.72 * box.getHeight();
    // For a box 75 high, the ends lie at 54 and the handles at 22. The curve itself rises only
    // three quarters of that way, to 30.
    const double handleY = endY - box.getHeight() * 32 / 75;
    const double third = box.getWidth() / 3;
    StrokePath(context, ScaleAlpha(color, 0.8), std::max(0.14 * box.getHeight(), 1.25),
               [&](Path& path) {
                   path.beginSubpath({box.left, endY});
                   path.addBezierCurve({box.left + third, handleY}, {box.right - third, handleY},
                                       {box.right, endY});
               });
}

}  // namespace

ToggleLane::ToggleLane(const CRect& rect, int states, const CColor& accent)
    : StepLane(rect, 0, std::max(states, 2) - 1, accent) {}

bool ToggleLane::OnPress(const CPoint& where) {
    const int column = ColumnAt(where);
    if (column == kNoColumn) {
        return false;
    }
    // Wraps after the last state: with three states, 2 goes back to 0.
    paintValue_ = (Cells()[column] + 1) % (Max() + 1);
    PaintCell(column);
    return true;
}

void ToggleLane::OnDrag(const CPoint& where) {
    if (const int column = ColumnAt(where); column != kNoColumn) {
        PaintCell(column);
    }
}

void ToggleLane::PaintCell(int column) {
    ChangeCell(column, paintValue_);
}

void ToggleLane::DrawCell(CDrawContext& context, int column) const {
    const CRect cell = InsetRect(ColumnRect(column), kCellInset);
    const int state = Cells()[column];
    if (state != 0) {
        FillStepCell(context, cell, AccentColor());
    }
    if (state == kTieState) {
        DrawTieGlyph(context, cell, AccentColor());
    }
    StrokeRoundedRect(context, cell, kStepCellRadius,
                      ScaleAlpha(AccentColor(), state != 0 ? 0.5 : 0.2), 1.0);
}

}  // namespace kuv::vst3::winui
