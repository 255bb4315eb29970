/*
 * Draws the swing as a dial and converts drags into swing amounts. A drag goes from the start
 * value to a position, adds the travel there, and comes back to a whole amount; `draw` uses the
 * same position for the pointer's angle. `PositionOf` and `SwingAt` are inverses and must be
 * changed together.
 */
#include "ui/controls/swing_knob.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

constexpr int kSwingOff = 50;
constexpr int kMaxSwing = 75;

// The knob's travel is measured as a position from 0 to 100. Off lies at 0, and the amounts are
// spread evenly from 1 on, so the slightest turn switches the swing on.
constexpr double kMaxPosition = 100.0;
// The 24 steps from 51 to 75 fill the positions from 1 to 100: 24 * 4.125 + 1 = 100.
constexpr double kPositionPerStep = 4.125;
constexpr double kPositionPerTravel = 0.45;
constexpr double kArcEndDegrees = 135.0;

double PositionOf(int swing) {
    return swing > kSwingOff ? (swing - kSwingOff - 1) * kPositionPerStep + 1 : 0.0;
}

// Any position above 0 gives at least 51: 0.45 rounds to step 0. Zero and negative positions mean
// off, so no lower clamp is needed.
int SwingAt(double position) {
    return position > 0.0
               ? kSwingOff + 1 + static_cast<int>(std::lround((position - 1) / kPositionPerStep))
               : kSwingOff;
}

}  // namespace

SwingKnob::SwingKnob(const CRect& rect, IControlListener* controlListener, int controlTag,
                     double scale)
    : DragControl(rect, controlListener, controlTag, kSwingOff, kMaxSwing),
      scale_(PositiveScale(scale)) {}

void SwingKnob::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this);
    const CRect& view = getViewSize();
    const CPoint center(view.getCenter().x, view.top + 15 * scale_);
    const double arcWidth = 2.1 * scale_;
    // The stroke is centred on its radius, so half its width is taken off to keep the outer edge
    // at 14 units.
    const double radius = 14 * scale_ - arcWidth / 2;
    // Position 0 points to -135 degrees, 50 straight to the middle at 0, and 100 to 135.
    const double angle = (2 * PositionOf(Swing()) / kMaxPosition - 1) * kArcEndDegrees;
    const CColor color = PaletteColor(ThemeColor::SceneActiveBg);

    StrokeDialArc(*context, center, radius, -kArcEndDegrees, kArcEndDegrees,
                  PaletteColor(ThemeColor::ButtonBg), arcWidth);
    if (Swing() != kSwingOff) {
        StrokeDialArc(*context, center, radius, -kArcEndDegrees, angle, color, arcWidth);
        DrawLabelText(*context, "swing",
                      {view.left, view.top + 30 * scale_, view.right, view.bottom},
                      MakeSegoeUiSemiboldFont(10 * scale_), color);
    }
    DrawLine(*context, DialPoint(center, 2.22 * scale_, angle),
             DialPoint(center, 11.22 * scale_, angle), color, 2 * scale_);
}

// From 60, at position 38.125, a travel of 20 adds 9; 47.125 then gives 62. The upper clamp keeps
// the result at 75 or below.
int SwingKnob::DraggedValue(int startValue, double travel) const {
    return SwingAt(std::min(PositionOf(startValue) + travel * kPositionPerTravel, kMaxPosition));
}

}  // namespace kuv::vst3::winui
