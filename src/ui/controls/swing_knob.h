#pragma once

#include "ui/controls/drag_control.h"

namespace kuv::vst3::winui {

/// The sequencer's swing in percent, from 50 (off) to 75, drawn as an arc.
class SwingKnob : public DragControl {
public:
    SwingKnob(const CRect& rect, IControlListener* controlListener, int controlTag, double scale);

    /// Shows the swing, kept within its range, without reporting it.
    void SetSwing(int swing) { ShowValue(swing); }
    [[nodiscard]] int Swing() const { return IntValue(); }

    void draw(CDrawContext* context) override;
    /// The wheel does not turn this knob.
    void onMouseWheelEvent(MouseWheelEvent&) override {}
    CLASS_METHODS(SwingKnob, DragControl)

private:
    [[nodiscard]] int DraggedValue(int startValue, double travel) const override;

    double scale_;
};

}  // namespace kuv::vst3::winui
