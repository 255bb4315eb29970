/*
 * Builds shapes as graphics paths and fills or strokes them through shared path helpers. The plain
 * rectangle calls all end in one rounded-rectangle builder and both circle calls in one circle
 * builder, so a change there reaches each of them. Small geometry functions turn centres, sizes
 * and dial angles into the toolkit's rectangles and points.
 */
#include "ui/controls/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <vstgui/lib/cdrawcontext.h>
#include <vstgui/lib/cgradient.h>
#include <vstgui/lib/cgraphicspath.h>

#include "ui/controls/path.h"

namespace kuv::vst3::winui {
namespace {

CRect CircleBounds(const CPoint& center, double radius) {
    return CenteredRect(center, 2 * radius, 2 * radius);
}

void AddCircle(Path& path, const CPoint& center, double radius) {
    // Two halves: not every platform draws an arc that ends where it starts.
    const CRect bounds = CircleBounds(center, radius);
    // The subpath opens at the rightmost point, which is where the arc from 0 degrees begins, so
    // no stray line joins the two.
    path.beginSubpath({bounds.right, center.y});
    path.addArc(bounds, 0, 180, true);
    path.addArc(bounds, 180, 360, true);
    path.closeSubpath();
}

void AddRoundedRect(Path& path, const CRect& rect, double radius) {
    // Corners larger than the rectangle would cross over and stick out of it.
    path.addRoundRect(rect, std::min({radius, rect.getWidth() / 2, rect.getHeight() / 2}));
}

}  // namespace

CRect InsetRect(const CRect& rect, double distance) {
    // Works on a copy, because `inset` changes the rectangle it is called on.
    return CRect(rect).inset(distance, distance);
}

CRect CenteredRect(const CPoint& center, double width, double height) {
    return {center.x - width / 2, center.y - height / 2, center.x + width / 2,
            center.y + height / 2};
}

CPoint DialPoint(const CPoint& center, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // Sine goes with x and cosine with y because 0 degrees is up; the minus is there because y
    // grows downwards. At 90 degrees the point lies `radius` to the right of the centre.
    return {center.x + radius * std::sin(radians), center.y - radius * std::cos(radians)};
}

void FillRect(CDrawContext& context, const CRect& rect, const CColor& color) {
    FillRoundedRect(context, rect, 0, color);
}

void FillRoundedRect(CDrawContext& context, const CRect& rect, double radius, const CColor& color) {
    FillPath(context, color, [&](Path& path) { AddRoundedRect(path, rect, radius); });
}

void FillRoundedRectGradient(CDrawContext& context, const CRect& rect, double radius,
                             const CColor& topColor, const CColor& bottomColor) {
    // Both calls hand over a new reference, which `owned` adopts without adding another, so the
    // objects are freed when the function ends.
    const auto path = VSTGUI::owned(context.createRoundRectGraphicsPath(rect, radius));
    const auto gradient = VSTGUI::owned(VSTGUI::CGradient::create(0, 1, topColor, bottomColor));
    // Either object can be null when the platform fails to create it; nothing is drawn then.
    if (path && gradient) {
        // The two end points share their x, so the colour changes only from top to bottom.
        context.fillLinearGradient(path, *gradient, rect.getTopLeft(), rect.getBottomLeft());
    }
}

void StrokeRoundedRect(CDrawContext& context, const CRect& rect, double radius, const CColor& color,
                       double lineWidth) {
    StrokePath(context, color, lineWidth,
               [&](Path& path) { AddRoundedRect(path, InsetRect(rect, lineWidth / 2), radius); });
}

void DrawFramedRect(CDrawContext& context, const CRect& rect, double radius, const CColor& fill,
                    const CColor& border) {
    FillRoundedRect(context, rect, radius, fill);
    StrokeRoundedRect(context, rect, radius, border, 1.0);
}

void FillCircle(CDrawContext& context, const CPoint& center, double radius, const CColor& color) {
    FillPath(context, color, [&](Path& path) { AddCircle(path, center, radius); });
}

void StrokeCircle(CDrawContext& context, const CPoint& center, double radius, const CColor& color,
                  double lineWidth) {
    StrokePath(context, color, lineWidth, [&](Path& path) { AddCircle(path, center, radius); });
}

void StrokeDialArc(CDrawContext& context, const CPoint& center, double radius, double fromDegrees,
                   double toDegrees, const CColor& color, double lineWidth) {
    // The line style is context state that later strokes would inherit, so it is set back below.
    // It returns to plain solid, not to what the caller had set before.
    context.setLineStyle(VSTGUI::CLineStyle(VSTGUI::CLineStyle::kLineCapRound));
    StrokePath(context, color, lineWidth, [&](Path& path) {
        // The toolkit's angles start at the right, a quarter turn after a dial's.
        path.addArc(CircleBounds(center, radius), fromDegrees - 90, toDegrees - 90, true);
    });
    context.setLineStyle(VSTGUI::kLineSolid);
}

void DrawLine(CDrawContext& context, const CPoint& from, const CPoint& to, const CColor& color,
              double lineWidth) {
    StrokePolyline(context, {from, to}, color, lineWidth);
}

void StrokePolyline(CDrawContext& context, std::initializer_list<CPoint> points,
                    const CColor& color, double lineWidth) {
    StrokePath(context, color, lineWidth, [&](Path& path) { AddPolyline(path, points); });
}

void FillPolygon(CDrawContext& context, std::initializer_list<CPoint> points, const CColor& color) {
    FillPath(context, color, [&](Path& path) {
        AddPolyline(path, points);
        // Closing adds the edge from the last point back to the first, so callers need not repeat
        // the first point.
        path.closeSubpath();
    });
}

void FillDotPattern(CDrawContext& context, const CRect& rect, const CColor& color) {
    constexpr double kDotRadius = 0.65;
    constexpr double kDotPitch = 3.0;
    // A path for each row: rasterisers slow down sharply on one path of a thousand circles.
    for (double y = rect.top + kDotRadius; y <= rect.bottom; y += kDotPitch) {
        FillPath(context, color, [&](Path& path) {
            for (double x = rect.left + kDotRadius; x <= rect.right; x += kDotPitch) {
                AddCircle(path, {x, y}, kDotRadius);
            }
        });
    }
}

void DrawArrowIcon(CDrawContext& context, const CRect& rect, bool pointsLeft, const CColor& color,
                   double lineWidth) {
    constexpr double kHeadLength = 4.4;
    constexpr double kHeadHalfHeight = 3.2;
    // The bend takes a third of the height, but stops growing at 3.6, which it reaches at a height
    // of 10.8.
    const double radius = std::min(rect.getHeight() / 3, 3.6);
    // The sign mirrors the icon: adding a multiple of it to an x moves away from the tip,
    // whichever way the arrow points.
    const double towardsTail = pointsLeft ? 1.0 : -1.0;
    const double tailX = pointsLeft ? rect.right : rect.left;
    const CPoint tip(pointsLeft ? rect.left : rect.right, rect.top + 1.6);
    // The centre of the bend lies one radius in from the tail edge and one below the shaft, so the
    // arc touches both the edge and the shaft's line.
    const CPoint bend(tailX - towardsTail * radius, tip.y + radius);
    const double neckX = tip.x + towardsTail * kHeadLength;

    StrokePath(context, color, lineWidth, [&](Path& path) {
        AddPolyline(path, {{bend.x - 3 * towardsTail, bend.y + radius}, {bend.x, bend.y + radius}});
        // In the toolkit's angles 90 is the bottom and -90 or 270 the top. Pointing left, the arc
        // runs counterclockwise through the right side; pointing right, it runs clockwise through
        // the left side. The wrong direction would bulge towards the tip.
        path.addArc(CircleBounds(bend, radius), 90, pointsLeft ? -90 : 270, !pointsLeft);
        // The shaft stops at the base of the head, so that the line's width does not blunt the
        // tip.
        path.addLine({neckX, tip.y});
    });
    FillPolygon(context, {tip, {neckX, tip.y - kHeadHalfHeight}, {neckX, tip.y + kHeadHalfHeight}},
                color);
}

void DrawDownChevron(CDrawContext& context, const CPoint& tip, double armLength,
                     const CColor& color, double lineWidth) {
    // The arms go as far up as sideways, which makes them slope at 45 degrees.
    const double top = tip.y - armLength;
    StrokePolyline(context, {{tip.x - armLength, top}, tip, {tip.x + armLength, top}}, color,
                   lineWidth);
}

}  // namespace kuv::vst3::winui
