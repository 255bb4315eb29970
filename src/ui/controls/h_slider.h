#pragma once

#include "ui/controls/control.h"

namespace kuv::vst3::winui {

/// A horizontal slider over 0..1000 whose handle jumps to the pointer.
class HSlider : public Control {
public:
    /// The view reaches below `track`, to hold the ruler.
    HSlider(const CRect& track, IControlListener* controlListener, int controlTag);

    /// A dimmed slider still takes input.
    void SetDimmed(bool dimmed);
    [[nodiscard]] bool IsDimmed() const { return dimmed_; }

    /// How far the sequencer moves the value just now, in the value's units.
    void SetModulation(int offset);
    [[nodiscard]] int Modulation() const { return modulation_; }

    /// The track that the handle runs along: the view without the ruler below it.
    [[nodiscard]] CRect Track() const;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    void onMouseWheelEvent(MouseWheelEvent& event) override;
    CLASS_METHODS(HSlider, Control)

private:
    bool dimmed_ = false;
    int modulation_ = 0;
    double wheelCarry_ = 0.0;
};

}  // namespace kuv::vst3::winui
