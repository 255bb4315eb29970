#pragma once

#include "ui/controls/step_lane.h"

namespace kuv::vst3::winui {

/// A lane of cells with a few states: the gates, or the ties. A press cycles a cell, and the drag
/// that follows paints the new state into every cell it crosses.
class ToggleLane : public StepLane {
public:
    /// There are never fewer than two states.
    ToggleLane(const CRect& rect, int states, const CColor& accent);

    CLASS_METHODS(ToggleLane, StepLane)

private:
    bool OnPress(const CPoint& where) override;
    void OnDrag(const CPoint& where) override;
    void DrawCell(CDrawContext& context, int column) const override;
    void PaintCell(int column);

    int paintValue_ = 0;
};

}  // namespace kuv::vst3::winui
