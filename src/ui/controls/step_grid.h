#pragma once

#include "ui/controls/colors.h"

namespace kuv::vst3::winui {

/// The line before every fourth step, and the middle line of a bipolar lane.
inline constexpr CColor kBeatLineColor = Rgb(0x555555);
inline constexpr double kStepCellRadius = 2.0;

[[nodiscard]] CRect StepColumnRect(const CRect& lane, int column);

/// The columns of a lane, with its playhead and the marker after its last visible step.
void DrawStepGrid(CDrawContext& context, const CRect& rect, int visibleSteps, int playhead);

/// Dots in this colour, over the theme's background for events.
void FillStepCell(CDrawContext& context, const CRect& rect, const CColor& color);

}  // namespace kuv::vst3::winui
