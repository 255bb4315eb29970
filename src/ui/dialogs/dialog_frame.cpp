/*
 * Geometry and drawing helpers for dialogs: rectangles placed relative to a panel's corner, a
 * lookup by point, and the backdrop, panel and cross drawn on a context.
 */
#include "ui/dialogs/dialog_frame.h"

#include "ui/controls/dialog_colors.h"
#include "ui/controls/drawing.h"

namespace kuv::vst3::winui {

CRect RectIn(const CRect& panel, double left, double top, double right, double bottom,
             double scale) {
    // Scaling comes before the shift, so the panel's own position is not scaled: a left of 10 at
    // scale 2 in a panel at x = 100 gives 120.
    return CRect(left * scale, top * scale, right * scale, bottom * scale)
        .offset(panel.getTopLeft());
}

std::optional<int> IndexOfRectAt(std::span<const CRect> rects, const CPoint& where) {
    // Where rectangles overlap, the lowest index wins.
    for (int index = 0; index < std::ssize(rects); ++index) {
        if (rects[index].pointInside(where)) {
            return index;
        }
    }
    return std::nullopt;
}

void DrawDialogFrame(CDrawContext& context, const CRect& view, const CRect& panel,
                     const DialogFrameStyle& style) {
    FillRect(context, view, Rgb(0x000000, style.backdropAlpha));
    DrawFramedRect(context, panel, style.radius, DialogColors::panel, style.border);
}

void DrawCross(CDrawContext& context, const CPoint& center, double size, const CColor& color,
               double lineWidth) {
    const CRect square = CenteredRect(center, size, size);
    DrawLine(context, square.getTopLeft(), square.getBottomRight(), color, lineWidth);
    DrawLine(context, square.getBottomLeft(), square.getTopRight(), color, lineWidth);
}

}  // namespace kuv::vst3::winui
