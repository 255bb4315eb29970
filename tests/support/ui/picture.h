#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include <vstgui/lib/cbitmap.h>
#include <vstgui/lib/ccolor.h>
#include <vstgui/lib/crect.h>

namespace kuv::test {

/// What was drawn offscreen, over opaque black. Positions are in the units of the drawing.
class Picture {
public:
    Picture(VSTGUI::CPoint size, double scale,
            const std::function<void(VSTGUI::CDrawContext&)>& draw);

    /// The colour of the pixel that holds this point.
    [[nodiscard]] VSTGUI::CColor At(VSTGUI::CPoint where) const;

    /// The smallest rectangle around all that is not black; empty when there is nothing.
    [[nodiscard]] VSTGUI::CRect InkBounds() const;

    /// True when every pixel is the same.
    [[nodiscard]] bool operator==(const Picture& other) const { return pixels_ == other.pixels_; }

    bool SavePng(const std::filesystem::path& file) const;

private:
    VSTGUI::SharedPointer<VSTGUI::CBitmap> bitmap_;
    double scale_;
    int width_ = 0;
    std::vector<VSTGUI::CColor> pixels_;
};

}  // namespace kuv::test

namespace VSTGUI {

/// Lets a failed expectation show a colour as #rrggbbaa.
void PrintTo(const CColor& color, std::ostream* out);

}  // namespace VSTGUI
