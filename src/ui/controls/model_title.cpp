/*
 * Draws a play triangle and a title in stroked letter outlines, brighter while pressed. The
 * constructor turns hold mode on, so HoldableButton reports the press and its end. draw tries
 * DrawHollowText first and falls back to plain text when that returns false.
 */
#include "ui/controls/model_title.h"

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/path.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kIdleOpacity = 0.8;
constexpr double kSpacingPerFontSize = 0.07;
constexpr double kTextAlpha = 0.45;

struct Stroke {
    double width;
    double alpha;
};
// Drawn in this order for each letter: a wide line, then a narrow one over its middle that
// strengthens the core and leaves a softer edge.
constexpr Stroke kGlyphStrokes[] = {{1.5, kTextAlpha}, {0.8, 0.28}};

}  // namespace

ModelTitle::ModelTitle(const CRect& rect, IControlListener* controlListener, int controlTag,
                       double fontSize, double triangleSize, double gap)
    : HoldableButton(rect, controlListener, controlTag),
      fontSize_(fontSize),
      triangleSize_(triangleSize),
      gap_(gap) {
    SetHoldMode(true);
}

void ModelTitle::SetText(std::string text) {
    SetAndRedraw(*this, text_, std::move(text));
}

void ModelTitle::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this, IsPressed() ? 1.0 : kIdleOpacity);
    const CRect& view = getViewSize();
    const CColor color = PaletteColor(ThemeColor::ModelLabel);
    const double tipY = view.getCenter().y + 2;
    FillPolygon(*context,
                {{view.left, tipY - triangleSize_ / 2},
                 {view.left + triangleSize_, tipY},
                 {view.left, tipY + triangleSize_ / 2}},
                ScaleAlpha(color, 0.2));
    if (!DrawHollowText(*context, color)) {
        DrawLabelText(*context, text_, view, MakeMichromaFont(fontSize_),
                      ScaleAlpha(color, kTextAlpha));
    }
}

bool ModelTitle::DrawHollowText(CDrawContext& context, const CColor& color) const {
    const Font font = MakeMichromaFont(fontSize_);
    const auto outlineOf = [&](const std::string& text) {
        return VSTGUI::owned(context.createTextPath(font, text.c_str()));
    };
    // The whole text is outlined only to measure it. No path, or an empty box as for an empty
    // text, returns false before anything is drawn.
    const auto whole = outlineOf(text_);
    const CRect bounds = whole ? whole->getBoundingBox() : CRect();
    if (!(bounds.getWidth() > 0 && bounds.getHeight() > 0)) {
        return false;
    }
    context.setFont(font);
    // Subtracting the box's left edge and centre places the visible shape, not the text origin,
    // behind the gap and at mid-height.
    CPoint pen(getViewSize().left + triangleSize_ + gap_ - bounds.left,
               getViewSize().getCenter().y - bounds.getCenter().y);
    // Letters are drawn one by one to allow extra spacing, each outlined at the origin and moved
    // to the pen by a transform that ends with its block.
    for (const std::string& character : SplitCharacters(text_)) {
        if (const auto glyph = outlineOf(character)) {
            const CDrawContext::Transform move(context,
                                               VSTGUI::CGraphicsTransform().translate(pen));
            for (const Stroke& stroke : kGlyphStrokes) {
                context.setFrameColor(ScaleAlpha(color, stroke.alpha));
                context.setLineWidth(stroke.width);
                context.drawGraphicsPath(glyph, CDrawContext::kPathStroked);
            }
        }
        // The pen advances even if a character has no outline. At font size 20 the extra spacing
        // is 0.07 * 20 = 1.4.
        pen.x += TextWidth(context, character) + kSpacingPerFontSize * fontSize_;
    }
    return true;
}

}  // namespace kuv::vst3::winui
