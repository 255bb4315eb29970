/*
 * Paints the window's backdrop from back to front: the theme's colour, the optional picture scaled
 * to the view's width, and the band at the top, which covers the picture there. The `onDraw`
 * callback runs before the first colour is looked up.
 */
#include "ui/controls/background.h"

#include <algorithm>

#include <vstgui/lib/cdrawcontext.h>

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"

namespace kuv::vst3::winui {
namespace {

/// A picture that is too tall loses as much at the top as at the bottom.
void DrawToWidth(CDrawContext& context, VSTGUI::CBitmap& bitmap, const CRect& rect) {
    const double scale = rect.getWidth() / bitmap.getWidth();
    // The offset is zero or negative. A 400 by 300 picture in an 800 by 500 view is scaled by 2 to
    // a height of 600 and starts 50 above the view. A shorter one stays at the top, with the
    // colour showing below.
    const double top = rect.top + std::min(rect.getHeight() - bitmap.getHeight() * scale, 0.0) / 2;
    // Keeps the overhang of a tall picture from being drawn outside the view.
    const VSTGUI::ConcatClip clip(context, rect);
    const CDrawContext::Transform fit(
        context, VSTGUI::CGraphicsTransform().scale(scale, scale).translate(rect.left, top));
    context.drawBitmap(&bitmap, {CPoint(), bitmap.getSize()});
}

}  // namespace

Background::Background(const CRect& rect, double topBandHeight)
    : StaticView(rect), topBandHeight_(topBandHeight) {}

void Background::SetBitmap(VSTGUI::SharedPointer<VSTGUI::CBitmap> bitmap) {
    bitmap_ = std::move(bitmap);
    invalid();
}

void Background::draw(CDrawContext* context) {
    // Has to come before the first PaletteColor call, or this frame would mix in colours of the
    // previous palette.
    if (onDraw) {
        onDraw();
    }
    const DrawScope scope(*context, *this);
    FillRect(*context, getViewSize(), PaletteColor(ThemeColor::Bg));
    // DrawToWidth divides by the picture's width, so an empty picture must not get there.
    if (bitmap_ && bitmap_->getWidth() > 0 && bitmap_->getHeight() > 0) {
        DrawToWidth(*context, *bitmap_, getViewSize());
    }
    // setHeight works on a copy, so the view's own size stays as it is.
    FillRect(*context, CRect(getViewSize()).setHeight(topBandHeight_),
             PaletteColor(ThemeColor::TopbarBg));
}

}  // namespace kuv::vst3::winui
