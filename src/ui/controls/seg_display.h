#pragma once

#include "ui/controls/drag_control.h"

namespace kuv::vst3::winui {

/// A number of two seven-segment digits that is dragged up and down.
class SegDisplay : public DragControl {
public:
    SegDisplay(const CRect& rect, IControlListener* controlListener, int controlTag, int min,
               int max, bool large);

    void draw(CDrawContext* context) override;
    CLASS_METHODS(SegDisplay, DragControl)

private:
    [[nodiscard]] int DraggedValue(int startValue, double travel) const override;

    bool large_;
};

}  // namespace kuv::vst3::winui
