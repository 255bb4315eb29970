/*
 * Paints the passive parts of the interface: frames, dividers, headings and the logo. Each `draw`
 * opens a `DrawScope` first and then paints from its view rectangle and stored fields.
 */
#include "ui/controls/decorations.h"

#include <vstgui/lib/cdrawcontext.h>

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/logo_path.h"
#include "ui/controls/text.h"
#include "ui/theme/palette.h"

namespace kuv::vst3::winui {

Panel::Panel(const CRect& rect, double radius, const CColor& borderColor)
    : StaticView(rect), radius_(radius), borderColor_(borderColor) {}

void Panel::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this);
    // The fill is looked up on each draw and follows the active palette, while the border keeps
    // the colour given at construction.
    const CColor fill =
        ScaleAlpha(PaletteColor(ThemeColor::PanelBg), ActivePalette.hasBackgroundImage ? 0.5 : 1.0);
    DrawFramedRect(*context, getViewSize(), radius_, fill, borderColor_);
}

Rule::Rule(const CRect& rect, const CColor& color) : StaticView(rect), color_(color) {}

void Rule::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this);
    FillRect(*context, getViewSize(), color_);
}

GroupLabel::GroupLabel(const CRect& rect, std::string text)
    : StaticView(rect), text_(std::move(text)) {}

void GroupLabel::draw(CDrawContext* context) {
    constexpr double kLetterSpacing = 1.15;
    constexpr double kLineGap = 6.4;
    const DrawScope scope(*context, *this);
    const CRect& view = getViewSize();
    const CColor color = PaletteColor(ThemeColor::GroupLabel);
    DrawLabelText(*context, text_, view, MakeSegoeUiSemiboldFont(7.2), color, kLetterSpacing);

    // The space kept free for the text, one unit high and centred. It is measured after the label
    // is drawn because `SpacedTextWidth` takes no font and relies on the one in the context. In a
    // view 100 wide, a text of 40 gives a gap of 52.8 and leaves 23.6 for each line.
    const CRect gap = CenteredRect(
        view.getCenter(), SpacedTextWidth(*context, text_, kLetterSpacing) + 2 * kLineGap, 1.0);
    FillRect(*context, {view.left, gap.top, gap.left, gap.bottom}, color);
    FillRect(*context, {gap.right, gap.top, view.right, gap.bottom}, color);
}

LogoMark::LogoMark(const CRect& rect, const CColor& color) : StaticView(rect), color_(color) {}

void LogoMark::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this);
    // When no path can be built, nothing is drawn.
    if (const auto path = BuildLogoPath(*context, getViewSize())) {
        context->setFillColor(color_);
        // With the even-odd rule, an outline nested inside another becomes a hole, whichever way
        // it runs.
        context->drawGraphicsPath(path, CDrawContext::kPathFilledEvenOdd);
    }
}

}  // namespace kuv::vst3::winui
