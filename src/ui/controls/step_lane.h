#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include <vstgui/lib/cview.h>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// One page of a sequencer lane: a grid of 16 columns with a playhead and an end marker.
class StepLane : public CView {
public:
    static constexpr int kColumns = 16;
    static constexpr int kNoColumn = -1;

    /// The user changed a cell.
    std::function<void(int column, int value)> onCellChanged;
    /// The user clicked a column in step-click mode.
    std::function<void(int column)> onStepClicked;

    /// Shows the values from `offset` on, kept within the range. Beyond their end, the minimum.
    void SetSteps(std::span<const std::int32_t> values, int offset);
    [[nodiscard]] const std::array<int, kColumns>& Cells() const { return cells_; }

    /// The columns from this one on are dimmed and cannot be edited.
    void SetVisibleSteps(int count);
    [[nodiscard]] int VisibleSteps() const { return visibleSteps_; }

    /// Any number that is not a column marks none.
    void SetPlayhead(int column);
    [[nodiscard]] int Playhead() const { return playhead_; }

    void SetAccentColor(const CColor& color);

    /// In this mode a click reports its column, dimmed or not, and edits nothing.
    void SetStepClickMode(bool on) { stepClickMode_ = on; }

    /// The column under the point; `kNoColumn` for a dimmed one and beside the lane.
    [[nodiscard]] int ColumnAt(const CPoint& where) const;
    [[nodiscard]] CRect ColumnRect(int column) const;

    [[nodiscard]] int Min() const { return min_; }
    [[nodiscard]] int Max() const { return max_; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;

protected:
    /// Every cell starts at `min`.
    StepLane(const CRect& rect, int min, int max, const CColor& accent);

    /// Called outside step-click mode. False when the press hit nothing.
    virtual bool OnPress(const CPoint& where) = 0;
    virtual void OnDrag(const CPoint& where) = 0;
    /// Called in place of `OnPress` in step-click mode.
    virtual void OnStepClick() {}
    virtual void DrawCell(CDrawContext& context, int column) const = 0;

    void SetLimits(int min, int max);
    /// Takes a value from the user: when it is a new one, shows and reports it.
    void ChangeCell(int column, int value);
    [[nodiscard]] int NearestColumn(const CPoint& where) const;
    [[nodiscard]] const CColor& AccentColor() const { return accent_; }

private:
    void RedrawColumn(int column);

    std::array<int, kColumns> cells_{};
    int min_;
    int max_;
    CColor accent_;
    int visibleSteps_ = kColumns;
    int playhead_ = kNoColumn;
    bool stepClickMode_ = false;
};

}  // namespace kuv::vst3::winui
