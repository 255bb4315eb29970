/*
 * Turns pointer positions into whole-number cell values and paints each cell as a bar or a row
 * marker. A press first updates the quick-click count and then takes the same path as a drag,
 * where the height within the cell becomes a value for `ChangeCell`. Drawing and pointer input
 * both measure against `CellRect`, so a change to the inset moves what is seen and what is hit
 * together. The limits and the two mode flags steer both directions: the value chosen in `OnDrag`
 * has to match the place `BarRect` gives it.
 */
#include "ui/controls/bar_lane.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"
#include "ui/controls/steady_clock.h"
#include "ui/controls/step_grid.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kMultiClickMs = 400.0;
constexpr double kCellInset = 2.0;
constexpr int kMaxLevelsWithLines = 12;
constexpr double kMinDottedHeight = 6.0;
constexpr double kMinMarkerHeight = 4.0;

void DrawLineAcross(CDrawContext& context, const CRect& cell, double y, const CColor& color) {
    DrawLine(context, {cell.left, y}, {cell.right, y}, color);
}

void DrawBar(CDrawContext& context, const CRect& bar, const CColor& color) {
    if (bar.getHeight() >= kMinDottedHeight) {
        FillStepCell(context, bar, color);
        StrokeRoundedRect(context, bar, kStepCellRadius, ScaleAlpha(color, 0.5), 1.0);
    } else {
        FillRoundedRect(context, bar, kStepCellRadius, ScaleAlpha(color, 0.55));
    }
}

}  // namespace

BarLane::BarLane(const CRect& rect, int min, int max, bool bipolar, bool discrete,
                 const CColor& color, double scale)
    : StepLane(rect, min, max, color),
      clock(SteadyClockMs),
      bipolar_(bipolar),
      discrete_(discrete),
      scale_(PositiveScale(scale)) {}

void BarLane::SetRange(int min, int max, bool bipolar, bool discrete) {
    SetLimits(min, max);
    SetAndRedraw(*this, bipolar_, bipolar);
    SetAndRedraw(*this, discrete_, discrete);
}

void BarLane::SetLabels(std::vector<std::string> labels) {
    SetAndRedraw(*this, labels_, std::move(labels));
}

bool BarLane::OnPress(const CPoint& where) {
    const int column = NearestColumn(where);
    const double nowMs = clock();
    const bool isQuick = column == lastClickColumn_ && nowMs - lastClickMs_ < kMultiClickMs;
    // Runs 1, 2, 3 and then 1 again, so a fourth quick press starts a new series. Time is measured
    // from the previous press, not the first: presses at 0, 300 and 600 ms still make a triple. A
    // count of 0, left by `OnStepClick`, makes the next press a first one.
    clickCount_ = isQuick ? clickCount_ % 3 + 1 : 1;
    lastClickColumn_ = column;
    lastClickMs_ = nowMs;

    OnDrag(where);
    if (clickCount_ == 2 && onDoubleClick) {
        onDoubleClick(column);
    } else if (clickCount_ == 3 && onTripleClick) {
        onTripleClick();
    }
    return true;
}

void BarLane::OnDrag(const CPoint& where) {
    const int column = NearestColumn(where);
    const CRect cell = CellRect(column);
    // The height test also keeps the division below from dividing by zero.
    if (column >= VisibleSteps() || cell.getHeight() <= 0) {
        return;
    }
    // y grows downwards, so the top of the cell gives 1 and the bottom 0; a pointer dragged beyond
    // either edge holds the limit.
    const double height = std::clamp(1 - (where.y - cell.top) / cell.getHeight(), 0.0, 1.0);
    // Rounded above the minimum, so that a half step rounds up on either side of zero.
    const double value =
        Min() + (discrete_ ? std::floor(Levels() * height) : std::round((Max() - Min()) * height));
    // The cap matters at the very top of a discrete lane. With 0..3 there are 4 rows: height 0.6
    // gives floor(2.4) = 2, but height 1.0 gives 4, one above the last row.
    ChangeCell(column, std::min(static_cast<int>(value), Max()));
}

void BarLane::DrawCell(CDrawContext& context, int column) const {
    const CRect cell = CellRect(column);
    DrawLevelLines(context, cell);
    DrawLabels(context, cell);
    if (bipolar_) {
        DrawLineAcross(context, cell, cell.getCenter().y, kBeatLineColor);
    }
    if (const CRect bar = BarRect(cell, std::clamp(Cells()[column], Min(), Max()));
        !bar.isEmpty()) {
        DrawBar(context, bar, AccentColor());
    }
}

CRect BarLane::CellRect(int column) const {
    return InsetRect(ColumnRect(column), kCellInset * scale_);
}

CRect BarLane::BarRect(const CRect& cell, int value) const {
    const double height = cell.getHeight();
    if (discrete_) {
        const double row = height / Levels();
        // A marker leaves the inset free above and below, but is at least 4 high unless the row
        // itself is lower. At scale 1 a row of 10 gives 6, a row of 5 gives 4 and a row of 3 gives
        // 3.
        const double thickness =
            std::min(row, std::max(row - 2 * kCellInset * scale_, kMinMarkerHeight));
        return CenteredRect({cell.getCenter().x, cell.bottom - (value - Min() + 0.5) * row},
                            cell.getWidth(), thickness);
    }
    // The early return also protects the divisions below: `DrawCell` clamps the value, so when
    // `Min()` equals `Max()` a lane that is not bipolar always ends here.
    if (value == (bipolar_ ? 0 : Min())) {
        return {};
    }
    const double baseY = bipolar_ ? cell.getCenter().y : cell.bottom;
    // Each side of a bipolar lane has its own scale, so both limits reach the cell's edge. With
    // -12..24 and a height of 100, 12 rises by 25 and -6 falls by 25.
    const double rise = bipolar_ ? height / 2 * value / (value < 0 ? -Min() : Max())
                                 : height * (value - Min()) / (Max() - Min());
    // A negative rise puts the top below the bottom; `normalize` swaps them.
    return CRect(cell.left, baseY - rise, cell.right, baseY).normalize();
}

void BarLane::DrawLevelLines(CDrawContext& context, const CRect& cell) const {
    if (Levels() > kMaxLevelsWithLines) {
        return;
    }
    // Discrete lines separate rows, the others mark values. For 0..4 that is 5 bands with 4 lines,
    // or 4 bands with 3 lines at the values 1 to 3. The cell's own edges get no line.
    const int bands = discrete_ ? Levels() : Levels() - 1;
    for (int line = 1; line < bands; ++line) {
        DrawLineAcross(context, cell, cell.top + line * cell.getHeight() / bands,
                       ScaleAlpha(PaletteColor(ThemeColor::StepsBorder), 0.7));
    }
}

void BarLane::DrawLabels(CDrawContext& context, const CRect& cell) const {
    const double rowHeight = cell.getHeight() / Levels();
    if (!discrete_ || std::ssize(labels_) != Levels() || rowHeight <= 1.0) {
        return;
    }
    SetTextStyle(context, MakeSegoeUiFont(9 * scale_),
                 ScaleAlpha(PaletteColor(ThemeColor::StepsMuted), 0.2));
    // Starts at the lowest row and moves up, in the order in which `OnDrag` numbers the rows.
    CRect row(cell.left, cell.bottom - rowHeight, cell.right, cell.bottom);
    for (const std::string& label : labels_) {
        DrawPlainText(context, label, row, kCenterText);
        row.offset(0, -rowHeight);
    }
}

}  // namespace kuv::vst3::winui
