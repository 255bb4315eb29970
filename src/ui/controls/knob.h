#pragma once

#include <string>

#include "ui/controls/drag_control.h"

namespace kuv::vst3::winui {

/// The sampler's rotary knob, with a label, tick marks and a modulation arc. Laid out for a view of
/// 42 x 48.
class Knob : public DragControl {
public:
    /// There are never fewer than two ticks.
    Knob(const CRect& rect, IControlListener* controlListener, int controlTag, int min, int max,
         const CColor& bodyColor, const CColor& pointerColor, std::string label, int ticks);

    /// How far the sequencer moves the value just now, in the value's units.
    void SetModulation(int offset);
    [[nodiscard]] int Modulation() const { return modulation_; }

    void draw(CDrawContext* context) override;
    CLASS_METHODS(Knob, DragControl)

private:
    CColor bodyColor_;
    CColor pointerColor_;
    std::string label_;
    int ticks_;
    int modulation_ = 0;
};

}  // namespace kuv::vst3::winui
