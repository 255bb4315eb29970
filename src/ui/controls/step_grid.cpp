/*
 * Draws the backdrop of a sequencer lane and the filling of single cells. `StepColumnRect` is the
 * one source of column geometry: the playhead, the lines and the end marker all take their
 * positions from it, so they stay aligned.
 */
#include "ui/controls/step_grid.h"

#include <algorithm>

#include "ui/controls/dialog_colors.h"
#include "ui/controls/drawing.h"
#include "ui/controls/step_lane.h"

namespace kuv::vst3::winui {
namespace {

constexpr int kStepsPerBeat = 4;
constexpr std::uint8_t kDimmedLineAlpha = 0x1A;

}  // namespace

CRect StepColumnRect(const CRect& lane, int column) {
    // The division is in floating point, so columns may have fractional edges. In a lane 320 wide,
    // column 3 spans 60 to 80.
    const double width = lane.getWidth() / StepLane::kColumns;
    return {lane.left + column * width, lane.top, lane.left + (column + 1) * width, lane.bottom};
}

void DrawStepGrid(CDrawContext& context, const CRect& rect, int visibleSteps, int playhead) {
    const auto drawLineAt = [&](double x, const CColor& color) {
        DrawLine(context, {x, rect.top}, {x, rect.bottom}, color);
    };
    const CColor border = PaletteColor(ThemeColor::StepsBorder);

    // Later calls paint over earlier ones, so the lines and the frame stay visible across the
    // playhead's column.
    FillRect(context, rect, PaletteColor(ThemeColor::StepsStep));
    if (playhead >= 0 && playhead < StepLane::kColumns) {
        FillRect(context, StepColumnRect(rect, playhead), PaletteColor(ThemeColor::StepsPlayhead));
    }
    for (int column = 1; column < StepLane::kColumns; ++column) {
        const CColor color = column % kStepsPerBeat == 0 ? kBeatLineColor : border;
        drawLineAt(StepColumnRect(rect, column).left,
                   column > visibleSteps ? WithAlpha(color, kDimmedLineAlpha) : color);
    }
    StrokeRoundedRect(context, rect, 0, border, 1.0);
    if (visibleSteps > 0) {
        // With all 16 steps visible the marker would fall on the right edge itself, so it is
        // pulled in by 1.
        drawLineAt(std::min(StepColumnRect(rect, visibleSteps).left, rect.right - 1),
                   DialogColors::laneEnd);
    }
}

void FillStepCell(CDrawContext& context, const CRect& rect, const CColor& color) {
    if (!rect.isEmpty()) {
        FillRoundedRect(context, rect, kStepCellRadius,
                        PaletteColor(ThemeColor::SequencerEventsBg));
        FillDotPattern(context, rect, color);
    }
}

}  // namespace kuv::vst3::winui
