#pragma once

#include <initializer_list>

#include "ui/controls/toolkit.h"

/// Shapes. Each leaves the colour and line width that it set in the context. Use these in place of
/// the context's own `drawRect` and `drawEllipse`, whose geometry differs between the platforms.
namespace kuv::vst3::winui {

/// The rectangle moved in by `distance` on all four sides.
[[nodiscard]] CRect InsetRect(const CRect& rect, double distance);

/// The rectangle of this size around `center`.
[[nodiscard]] CRect CenteredRect(const CPoint& center, double width, double height);

/// The point at `radius` from `center` on a dial: 0 degrees is up, and positive is clockwise.
[[nodiscard]] CPoint DialPoint(const CPoint& center, double radius, double degrees);

void FillRect(CDrawContext& context, const CRect& rect, const CColor& color);
void FillRoundedRect(CDrawContext& context, const CRect& rect, double radius, const CColor& color);
void FillRoundedRectGradient(CDrawContext& context, const CRect& rect, double radius,
                             const CColor& topColor, const CColor& bottomColor);

/// The stroke stays inside `rect`. A radius of 0 gives square corners.
void StrokeRoundedRect(CDrawContext& context, const CRect& rect, double radius, const CColor& color,
                       double lineWidth);

/// A filled rounded rectangle with a border one unit wide just inside it.
void DrawFramedRect(CDrawContext& context, const CRect& rect, double radius, const CColor& fill,
                    const CColor& border);

void FillCircle(CDrawContext& context, const CPoint& center, double radius, const CColor& color);

/// The stroke is centred on the circle.
void StrokeCircle(CDrawContext& context, const CPoint& center, double radius, const CColor& color,
                  double lineWidth);

/// A clockwise arc with round ends between two angles as `DialPoint` counts them.
void StrokeDialArc(CDrawContext& context, const CPoint& center, double radius, double fromDegrees,
                   double toDegrees, const CColor& color, double lineWidth);

void DrawLine(CDrawContext& context, const CPoint& from, const CPoint& to, const CColor& color,
              double lineWidth = 1.0);

/// An open line through the points, of which there is at least one.
void StrokePolyline(CDrawContext& context, std::initializer_list<CPoint> points,
                    const CColor& color, double lineWidth);

/// The closed shape through the points, of which there is at least one.
void FillPolygon(CDrawContext& context, std::initializer_list<CPoint> points, const CColor& color);

/// Small dots three units apart, starting in the top left corner.
void FillDotPattern(CDrawContext& context, const CRect& rect, const CColor& color);

/// The hooked arrow of undo (`pointsLeft`) and redo.
void DrawArrowIcon(CDrawContext& context, const CRect& rect, bool pointsLeft, const CColor& color,
                   double lineWidth);

/// The chevron of a menu, pointing down at `tip`; its arms reach `armLength` up and to each side.
void DrawDownChevron(CDrawContext& context, const CPoint& tip, double armLength,
                     const CColor& color, double lineWidth);

/// For views whose lengths are scaled: a scale that is not positive counts as 1.
[[nodiscard]] constexpr double PositiveScale(double scale) {
    return scale > 0.0 ? scale : 1.0;
}

}  // namespace kuv::vst3::winui
