#pragma once

#include <functional>

#include <vstgui/lib/cbitmap.h>

#include "ui/controls/static_view.h"

namespace kuv::vst3::winui {

/// The window's backdrop: the theme's colour, its picture and the band behind the top bar.
class Background : public StaticView {
public:
    Background(const CRect& rect, double topBandHeight);

    /// Called before anything else of the frame is drawn: the time to install the palette.
    std::function<void()> onDraw;

    /// The picture is scaled to the view's width. Null shows none.
    void SetBitmap(VSTGUI::SharedPointer<VSTGUI::CBitmap> bitmap);

    void draw(CDrawContext* context) override;
    CLASS_METHODS(Background, StaticView)

private:
    double topBandHeight_;
    VSTGUI::SharedPointer<VSTGUI::CBitmap> bitmap_;
};

}  // namespace kuv::vst3::winui
