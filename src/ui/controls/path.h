#pragma once

#include <initializer_list>

#include <vstgui/lib/cdrawcontext.h>
#include <vstgui/lib/cgraphicspath.h>

#include "ui/controls/toolkit.h"

/// Free-form shapes. Nothing is drawn when the context cannot make a path.
namespace kuv::vst3::winui {

using Path = VSTGUI::CGraphicsPath;

/// Begins a sub-path at the first of the points and continues it through the others.
inline void AddPolyline(Path& path, std::initializer_list<CPoint> points) {
    path.beginSubpath(*points.begin());
    for (const auto* point = points.begin() + 1; point != points.end(); ++point) {
        path.addLine(*point);
    }
}

/// Fills the shape that `build(Path&)` describes.
template <typename Build>
void FillPath(CDrawContext& context, const CColor& color, Build build) {
    if (const auto path = VSTGUI::owned(context.createGraphicsPath())) {
        build(*path);
        context.setFillColor(color);
        context.drawGraphicsPath(path, CDrawContext::kPathFilled);
    }
}

/// Strokes the shape that `build(Path&)` describes.
template <typename Build>
void StrokePath(CDrawContext& context, const CColor& color, double lineWidth, Build build) {
    if (const auto path = VSTGUI::owned(context.createGraphicsPath())) {
        build(*path);
        context.setFrameColor(color);
        context.setLineWidth(lineWidth);
        context.drawGraphicsPath(path, CDrawContext::kPathStroked);
    }
}

}  // namespace kuv::vst3::winui
