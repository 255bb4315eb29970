/*
 * Draws the knob from fixed offsets in its view, back to front: label, ticks, rings and body,
 * pointer, modulation arc. DragControl supplies the value and its range, and the modulation is a
 * separate offset that affects only the arc. Changing that offset redraws the knob but leaves the
 * value alone.
 */
#include "ui/controls/knob.h"

#include <algorithm>

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

// This and kPointer are measured from the view's top left corner; the pointer is centred on the
// same x, 21.
constexpr CPoint kCenter{21.0, 32.4};
constexpr double kLabelHeight = 10.0;
constexpr double kTickOrbit = 18.72;
constexpr double kTickRadius = 0.52;
constexpr double kOuterRingRadius = 15.4;
constexpr double kBodyRadius = 14.4;
constexpr double kRingWidth = 2.4;
constexpr CRect kPointer{20.2, 22.0, 21.8, 29.2};
constexpr double kModulationWidth = 1.6;

}  // namespace

Knob::Knob(const CRect& rect, IControlListener* controlListener, int controlTag, int min, int max,
           const CColor& bodyColor, const CColor& pointerColor, std::string label, int ticks)
    : DragControl(rect, controlListener, controlTag, min, max),
      bodyColor_(bodyColor),
      pointerColor_(pointerColor),
      label_(std::move(label)),
      ticks_(std::max(ticks, 2)) {}

void Knob::SetModulation(int offset) {
    SetAndRedraw(*this, modulation_, offset);
}

void Knob::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this, Opacity());
    const CRect& view = getViewSize();
    const CPoint center = view.getTopLeft() + kCenter;

    DrawLabelText(*context, label_, CRect(view).setHeight(kLabelHeight),
                  MakeSegoeUiSemiboldFont(7.9), PaletteColor(ThemeColor::KnobLabel), 0.9);
    for (int tick = 0; tick < ticks_; ++tick) {
        // Spreads the ticks evenly over the swing: with 11 ticks, tick 0 gives -1, tick 5 gives 0
        // and tick 10 gives +1 times kKnobSwingDegrees. The constructor's minimum of two ticks
        // prevents a division by zero.
        const double angle = (2.0 * tick / (ticks_ - 1) - 1) * kKnobSwingDegrees;
        FillCircle(*context, DialPoint(center, kTickOrbit, angle), kTickRadius,
                   PaletteColor(ThemeColor::KnobTicks));
    }
    StrokeCircle(*context, center, kOuterRingRadius, PaletteColor(ThemeColor::KnobOuterRing), 1.0);
    FillCircle(*context, center, kBodyRadius, bodyColor_);
    // The radius is that of the stroke's middle, so 14.4 - 1.2 = 13.2 puts its outer edge flush
    // with the body's.
    StrokeCircle(*context, center, kBodyRadius - kRingWidth / 2, PaletteColor(ThemeColor::KnobRing),
                 kRingWidth);
    DrawPointer(*context, center, CRect(kPointer).offset(view.getTopLeft()), pointerColor_);

    if (modulation_ != 0 && getRange() > 0) {
        // A negative offset puts the second angle before the first, so they are sorted to run the
        // arc from the smaller to the larger.
        const auto [from, to] =
            std::minmax({KnobAngle(IntValue()), KnobAngle(IntValue() + modulation_)});
        StrokeDialArc(*context, center, kTickOrbit, from, to,
                      PaletteColor(ThemeColor::KnobModulation), kModulationWidth);
    }
}

}  // namespace kuv::vst3::winui
