/*
 * Draws into an offscreen bitmap and copies its pixels out row by row, so that colours can be
 * looked up, bounded and compared without the bitmap. The constructor does all the drawing;
 * afterwards the bitmap serves only for saving as PNG. Callers give positions in drawing units,
 * and the scale turns them into pixels.
 */
#include "support/ui/picture.h"

#include <ostream>

#include <vstgui/lib/coffscreencontext.h>
#include <vstgui/lib/platform/platformfactory.h>

#include "document/files.h"
#include "support/ui/headless_toolkit.h"

namespace kuv::test {

using VSTGUI::CColor;
using VSTGUI::CPoint;
using VSTGUI::CRect;

Picture::Picture(CPoint size, double scale, const std::function<void(VSTGUI::CDrawContext&)>& draw)
    : scale_(scale) {
    StartHeadlessToolkit();
    // On Linux the toolkit does not apply an offscreen context's own scale factor.
    const auto context = VSTGUI::COffscreenContext::create(size * scale);
    context->beginDraw();
    context->setFillColor(VSTGUI::kBlackCColor);
    context->drawRect(CRect({}, size * scale).extend(1, 1), VSTGUI::kDrawFilled);
    context->setDrawMode(VSTGUI::kAntiAliasing | VSTGUI::kNonIntegralMode);
    {
        const VSTGUI::CDrawContext::Transform zoom(
            *context, VSTGUI::CGraphicsTransform().scale(scale, scale));
        draw(*context);
    }
    context->endDraw();
    bitmap_ = context->getBitmap();

    const auto access = VSTGUI::owned(VSTGUI::CBitmapPixelAccess::create(bitmap_));
    width_ = static_cast<int>(access->getBitmapWidth());
    // The accessor starts on the first pixel, so that one is read before the first advance; the
    // loop ends when there is no next pixel.
    do {
        access->getColor(pixels_.emplace_back());
    } while (++*access);
}

CColor Picture::At(CPoint where) const {
    // With scale 2 and 200 pixels a row, the point (3.5, 1) is row 2, column 7, so index 407.
    return pixels_.at(static_cast<int>(where.y * scale_) * width_ +
                      static_cast<int>(where.x * scale_));
}

CRect Picture::InkBounds() const {
    CRect bounds;
    for (int i = 0; i < std::ssize(pixels_); ++i) {
        if (pixels_[i] != VSTGUI::kBlackCColor) {
            const int row = i / width_;
            const CRect pixel({(i % width_) / scale_, row / scale_}, {1 / scale_, 1 / scale_});
            // The first pixel replaces the empty rectangle, as uniting with it could stretch the
            // bounds to the origin.
            bounds = bounds.isEmpty() ? pixel : bounds.unite(pixel);
        }
    }
    return bounds;
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    const auto png = VSTGUI::getPlatformFactory().createBitmapMemoryPNGRepresentation(
        bitmap_->getPlatformBitmap());
    return !png.empty() && WriteFileAtomically(file, std::string(png.begin(), png.end()));
}

}  // namespace kuv::test

void VSTGUI::PrintTo(const CColor& color, std::ostream* out) {
    *out << color.toString().getString();
}
