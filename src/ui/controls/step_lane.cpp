/*
 * Holds the values of one page of steps, draws them and routes the mouse to the derived lane.
 * Values from the program enter through `SetSteps` and are not reported; values from the user pass
 * through `ChangeCell`, which reports them. Derived classes decide what a press or a drag means
 * and how a cell looks, while column lookup, dimming and partial redraws are handled here.
 */
#include "ui/controls/step_lane.h"

#include <algorithm>
#include <utility>

#include <vstgui/lib/cdrawcontext.h>

#include "ui/controls/draw_scope.h"
#include "ui/controls/redraw.h"
#include "ui/controls/step_grid.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kDimmedOpacity = 0.1;

/// Counted on beyond both ends of the lane; `kNoColumn` in a lane without width.
int UnboundedColumn(const CRect& lane, const CPoint& where) {
    // In a lane 320 wide, a point 50 from the left edge gives 50 * 16 / 320 = 2.5, so column 2.
    // The check on the width prevents a division by zero.
    return lane.getWidth() > 0
               ? static_cast<int>((where.x - lane.left) * StepLane::kColumns / lane.getWidth())
               : StepLane::kNoColumn;
}

}  // namespace

StepLane::StepLane(const CRect& rect, int min, int max, const CColor& accent)
    : CView(rect), min_(min), max_(max), accent_(accent) {
    cells_.fill(min);
}

// With 20 values and an offset of 16, columns 0 to 3 show values 16 to 19 and the rest show the
// minimum. The page is built aside and compared as a whole, so an unchanged page costs no redraw.
void StepLane::SetSteps(std::span<const std::int32_t> values, int offset) {
    std::array<int, kColumns> cells{};
    for (int column = 0; column < kColumns; ++column) {
        const int step = offset + column;
        cells[column] =
            step >= 0 && step < std::ssize(values) ? std::clamp(values[step], min_, max_) : min_;
    }
    SetAndRedraw(*this, cells_, cells);
}

void StepLane::SetVisibleSteps(int count) {
    SetAndRedraw(*this, visibleSteps_, std::clamp(count, 0, kColumns));
}

void StepLane::SetPlayhead(int column) {
    // The playhead moves all the time, and a whole lane of dots is slow to draw.
    if (column != playhead_) {
        // The exchange stores the new column and yields the old one, so both get redrawn.
        // `RedrawColumn` skips numbers outside the lane, which lets `kNoColumn` pass through here.
        for (const int changed : {std::exchange(playhead_, column), column}) {
            RedrawColumn(changed);
        }
    }
}

void StepLane::SetAccentColor(const CColor& color) {
    SetAndRedraw(*this, accent_, color);
}

int StepLane::ColumnAt(const CPoint& where) const {
    const int column = UnboundedColumn(getViewSize(), where);
    return column >= 0 && column < visibleSteps_ ? column : kNoColumn;
}

CRect StepLane::ColumnRect(int column) const {
    return StepColumnRect(getViewSize(), column);
}

void StepLane::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this);
    DrawStepGrid(*context, getViewSize(), visibleSteps_, playhead_);
    CRect clip;
    context->getClipRect(clip);
    for (int column = 0; column < kColumns; ++column) {
        // This is what makes the redraw of single columns pay off: cells outside the clip are not
        // drawn.
        if (clip.rectOverlap(ColumnRect(column))) {
            const ScopedAlpha alpha(*context, column < visibleSteps_ ? 1.0 : kDimmedOpacity);
            DrawCell(*context, column);
        }
    }
}

CMouseEventResult StepLane::onMouseDown(CPoint& where, const CButtonState& buttons) {
    if (!buttons.isLeftButton()) {
        return kMouseEventNotHandled;
    }
    if (stepClickMode_ && onStepClicked) {
        OnStepClick();
        // `NearestColumn` ignores the visible count, so a click on a dimmed column is reported as
        // well.
        onStepClicked(NearestColumn(where));
        // The callback may end the mode, and the rest of this press must not edit the step.
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    return OnPress(where) ? kMouseEventHandled : kMouseEventNotHandled;
}

CMouseEventResult StepLane::onMouseMoved(CPoint& where, const CButtonState& buttons) {
    if (!buttons.isLeftButton()) {
        return kMouseEventNotHandled;
    }
    if (!stepClickMode_) {
        OnDrag(where);
    }
    return kMouseEventHandled;
}

// The stored cells are not clamped again here; `SetSteps` applies the new range to the values it
// is given.
void StepLane::SetLimits(int min, int max) {
    SetAndRedraw(*this, min_, min);
    SetAndRedraw(*this, max_, max);
}

// The value is stored before the callback runs, so the callback already sees it in `Cells()`.
// Repeating the same value, as a drag within one cell does, reports nothing. The column must be
// within 0 to 15, since it is not checked.
void StepLane::ChangeCell(int column, int value) {
    if (std::exchange(cells_[column], value) != value) {
        RedrawColumn(column);
        if (onCellChanged) {
            onCellChanged(column, value);
        }
    }
}

int StepLane::NearestColumn(const CPoint& where) const {
    return std::clamp(UnboundedColumn(getViewSize(), where), 0, kColumns - 1);
}

void StepLane::RedrawColumn(int column) {
    if (column >= 0 && column < kColumns) {
        invalidRect(ColumnRect(column));
    }
}

}  // namespace kuv::vst3::winui
