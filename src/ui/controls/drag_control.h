#pragma once

#include <optional>

#include "ui/controls/control.h"

namespace kuv::vst3::winui {

/// Moves the control's value by the whole steps of a vertical wheel event, which it consumes.
void StepValueByWheel(Control& control, MouseWheelEvent& event, double& carry);

/// A control whose value is dragged up and down, or stepped with the wheel. The value depends only
/// on the distance from the point where the drag began.
class DragControl : public Control {
public:
    /// Gives a double click a value to restore.
    void SetDefaultValue(int defaultValue) { defaultValue_ = defaultValue; }

    /// A disabled control draws faded and takes no input.
    void SetDisabled(bool disabled);
    [[nodiscard]] bool IsDisabled() const { return disabled_; }

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    void onMouseWheelEvent(MouseWheelEvent& event) override;

protected:
    /// Starts at `min`.
    DragControl(const CRect& rect, IControlListener* controlListener, int controlTag, int min,
                int max);

    /// The value after the pointer has risen by `travel`; it need not lie within the range.
    /// Unless overridden, 240 units cover the range.
    [[nodiscard]] virtual int DraggedValue(int startValue, double travel) const;

    [[nodiscard]] double Opacity() const;

    /// Where a knob points for this value, as `DialPoint` counts angles.
    [[nodiscard]] double KnobAngle(int forValue) const;

    /// Draws the pointer, given as it lies when it points up, turned about `center` to the value.
    void DrawPointer(CDrawContext& context, const CPoint& center, const CRect& upright,
                     const CColor& color) const;

    /// A knob turns this far to either side of straight up.
    static constexpr double kKnobSwingDegrees = 140.0;

private:
    std::optional<int> defaultValue_;
    bool disabled_ = false;
    double dragStartY_ = 0.0;
    int dragStartValue_ = 0;
    double wheelCarry_ = 0.0;
};

}  // namespace kuv::vst3::winui
