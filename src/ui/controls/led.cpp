/*
 * Draws a lamp from a single flag: lit, it is a gradient at full opacity that darkens to 0.72 of
 * its colour; unlit, it is a framed rectangle at 0.7 opacity. SetOn changes the flag and redraws.
 */
#include "ui/controls/led.h"

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"

namespace kuv::vst3::winui {

void Led::SetOn(bool on) {
    SetAndRedraw(*this, on_, on);
}

void Led::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this, on_ ? 1.0 : 0.7);
    if (on_) {
        const CColor color = PaletteColor(ThemeColor::SlotLed);
        FillRoundedRectGradient(*context, getViewSize(), 1.0, color, ScaleColor(color, 0.72));
    } else {
        DrawFramedRect(*context, getViewSize(), 2.0, PaletteColor(ThemeColor::SlotLedOff),
                       PaletteColor(ThemeColor::SlotLedOffBorder));
    }
}

}  // namespace kuv::vst3::winui
