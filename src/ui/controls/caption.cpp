/*
 * Paints a single text with a stored font and colour, and asks for a redraw through `SetAndRedraw`
 * when the text or the dimming is set.
 */
#include "ui/controls/caption.h"

#include "ui/controls/draw_scope.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {

Caption::Caption(const CRect& rect, std::string text, Font font, const CColor& color,
                 double letterSpacing, CHoriTxtAlign align)
    : StaticView(rect),
      text_(std::move(text)),
      font_(std::move(font)),
      color_(color),
      letterSpacing_(letterSpacing),
      align_(align) {}

void Caption::SetText(std::string text) {
    SetAndRedraw(*this, text_, std::move(text));
}

void Caption::SetDimmed(bool dimmed) {
    SetAndRedraw(*this, dimmed_, dimmed);
}

void Caption::draw(CDrawContext* context) {
    // Dimming lowers the opacity of the whole drawing scope, so `color_` stays untouched and
    // returns unchanged when the dimming ends.
    const DrawScope scope(*context, *this, dimmed_ ? 0.2 : 1.0);
    DrawLabelText(*context, text_, getViewSize(), font_, color_, letterSpacing_, align_);
}

}  // namespace kuv::vst3::winui
