#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/step_lane.h"

namespace kuv::vst3::winui {

/// A lane of bars that are drawn with the pointer.
class BarLane : public StepLane {
public:
    /// Bipolar bars grow from the middle line. In a discrete lane each value has a row of its own,
    /// and the bar is a marker in that row.
    BarLane(const CRect& rect, int min, int max, bool bipolar, bool discrete, const CColor& color,
            double scale);

    /// The second and the third of quick presses on one column, after each has set the value.
    std::function<void(int column)> onDoubleClick;
    std::function<void()> onTripleClick;

    /// The steady clock, in milliseconds, by which presses are quick.
    std::function<double()> clock;

    /// Call it before `SetSteps`, which keeps the values within the range.
    void SetRange(int min, int max, bool bipolar, bool discrete);
    [[nodiscard]] bool IsBipolar() const { return bipolar_; }
    [[nodiscard]] bool IsDiscrete() const { return discrete_; }

    /// The names of a discrete lane's rows from the bottom up; shown when there is one for each.
    void SetLabels(std::vector<std::string> labels);
    [[nodiscard]] const std::vector<std::string>& Labels() const { return labels_; }

    CLASS_METHODS(BarLane, StepLane)

private:
    bool OnPress(const CPoint& where) override;
    void OnDrag(const CPoint& where) override;
    void OnStepClick() override { clickCount_ = 0; }
    void DrawCell(CDrawContext& context, int column) const override;

    [[nodiscard]] int Levels() const { return Max() - Min() + 1; }
    [[nodiscard]] CRect CellRect(int column) const;
    [[nodiscard]] CRect BarRect(const CRect& cell, int value) const;
    void DrawLevelLines(CDrawContext& context, const CRect& cell) const;
    void DrawLabels(CDrawContext& context, const CRect& cell) const;

    std::vector<std::string> labels_;
    bool bipolar_;
    bool discrete_;
    double scale_;
    int clickCount_ = 0;
    int lastClickColumn_ = kNoColumn;
    double lastClickMs_ = 0.0;
};

}  // namespace kuv::vst3::winui
