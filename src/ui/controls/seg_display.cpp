/*
 * Shows an integer as digits in a framed box and works out the integer that a drag leads to. The
 * range goes to `DragControl` on construction, `draw` reads the current number back through
 * `IntValue`, and `DraggedValue` only computes a result without storing it.
 */
#include "ui/controls/seg_display.h"

#include <cmath>
#include <cstdio>

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kTravelPerStep = 11.0;

struct DigitStyle {
    double fontSize;
    double spacing;
    double shift;  ///< To the right.
};
constexpr DigitStyle kSmallDigits{9.1, 1.0, 0.5};
constexpr DigitStyle kLargeDigits{16.6, 1.8, 0.9};

}  // namespace

SegDisplay::SegDisplay(const CRect& rect, IControlListener* controlListener, int controlTag,
                       int min, int max, bool large)
    : DragControl(rect, controlListener, controlTag, min, max), large_(large) {}

void SegDisplay::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this, Opacity());
    DrawFramedRect(*context, getViewSize(), 1.6, PaletteColor(ThemeColor::SegBg),
                   PaletteColor(ThemeColor::SegBorder));

    // Single digits are padded, so 7 shows as "07". The buffer also holds the longest 32-bit
    // integer with its sign.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", IntValue());
    const DigitStyle& style = large_ ? kLargeDigits : kSmallDigits;
    DrawLabelText(*context, digits, CRect(getViewSize()).offset(style.shift, 0),
                  MakeDseg7Font(style.fontSize), PaletteColor(ThemeColor::SegText), style.spacing);
}

// Rounds to the nearest step: from 40, a travel of 30 is 2.73 steps and gives 43. The range is not
// applied here.
int SegDisplay::DraggedValue(int startValue, double travel) const {
    return startValue + static_cast<int>(std::lround(travel / kTravelPerStep));
}

}  // namespace kuv::vst3::winui
