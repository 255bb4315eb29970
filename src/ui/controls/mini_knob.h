#pragma once

#include "ui/controls/drag_control.h"

namespace kuv::vst3::winui {

/// A small knob without a label, as large as fits into its view.
class MiniKnob : public DragControl {
public:
    MiniKnob(const CRect& rect, IControlListener* controlListener, int controlTag, int min,
             int max);

    void draw(CDrawContext* context) override;
    CLASS_METHODS(MiniKnob, DragControl)
};

}  // namespace kuv::vst3::winui
