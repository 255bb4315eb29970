/*
 * Draws a round knob sized by the shorter side of its view, with value handling left to
 * DragControl. The body and rings scale with the view, but the pointer keeps its size.
 */
#include "ui/controls/mini_knob.h"

#include <algorithm>

#include "ui/controls/dialog_colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"

namespace kuv::vst3::winui {

MiniKnob::MiniKnob(const CRect& rect, IControlListener* controlListener, int controlTag, int min,
                   int max)
    : DragControl(rect, controlListener, controlTag, min, max) {}

void MiniKnob::draw(CDrawContext* context) {
    constexpr CRect kPointerFromTop{-0.6, 2.6, 0.6, 6.6};
    const DrawScope scope(*context, *this, Opacity());
    const CPoint center = getViewSize().getCenter();
    const double radius = std::min(getWidth(), getHeight()) / 2;

    FillCircle(*context, center, radius, PaletteColor(ThemeColor::MiniKnobBody));
    // Two strokes of width 1 lie side by side: this one fills the outermost unit of the radius,
    // the next one the unit inside it.
    StrokeCircle(*context, center, radius - 0.5, PaletteColor(ThemeColor::MiniKnobBorder), 1.0);
    StrokeCircle(*context, center, radius - 1.5, DialogColors::miniKnobRing, 1.0);
    // Moves the pointer from the circle's top to the view: with radius 10 it spans 7.4 to 3.4
    // above the centre.
    DrawPointer(*context, center, CRect(kPointerFromTop).offset(center.x, center.y - radius),
                PaletteColor(ThemeColor::MiniKnobDial));
}

}  // namespace kuv::vst3::winui
