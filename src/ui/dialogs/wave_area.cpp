/*
 * Draws a sample's wave with its selection, play cursor and markers, and finds the marker that a
 * press takes. Both jobs work from a WaveformView, which maps samples to x, and both set aside the
 * top of its box as the flag band: the wave is drawn below it, and markers are taken only above
 * its lower edge.
 */
#include "ui/dialogs/wave_area.h"

#include <algorithm>
#include <cmath>

#include <vstgui/lib/cdrawcontext.h>

#include "ui/controls/dialog_colors.h"
#include "ui/controls/drawing.h"
#include "ui/dialogs/wave_peaks.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kFlagBandHeight = 18;
constexpr double kFlagWidth = 9;
constexpr double kMarkerReach = 22;
constexpr CColor kMarkerColor = Rgb(0xEBEEF3, 235);

// A position out of view lands on the nearer edge. So a selection that starts beyond the right
// edge shades the whole box, and one that starts before the left edge shades nothing on that side.
double ClampedX(const WaveformView& view, double sample) {
    return std::clamp(view.XOf(sample), view.box.left, view.box.right);
}

/// The flags point into the selection.
void DrawMarkerFlag(CDrawContext& context, WaveMarker marker, double x, double top,
                    const CColor& color) {
    // With x at 100, the start flag's tip is at 109 and the end flag's at 91.
    const double tipX = marker == WaveMarker::Start ? x + kFlagWidth : x - kFlagWidth;
    FillPolygon(context, {{x, top + 1}, {tipX, top + 8}, {x, top + 15}}, color);
}

void DrawMarker(CDrawContext& context, WaveMarker marker, int position, const WaveformView& view,
                bool dragged) {
    const CRect& box = view.box;
    // A marker out of view leaves a faint flag and no line. The start flag hangs at the left edge
    // and the end flag at the right, whichever way the marker went out; HitMarker() looks for them
    // there.
    if (!view.Shows(position)) {
        DrawMarkerFlag(context, marker, marker == WaveMarker::Start ? box.left : box.right, box.top,
                       WithAlpha(kMarkerColor, 66));
        return;
    }
    const double x = view.XOf(position);
    const CColor color = dragged ? DialogColors::accent : kMarkerColor;
    FillRect(context, {x - 1, box.top + 1, x + 1, box.bottom}, color);
    DrawMarkerFlag(context, marker, x, box.top, color);
}

/// All that lies under the flag band, which `view` leaves out.
void DrawWave(CDrawContext& context, const WaveArea& wave, const WaveformView& view) {
    const CRect& box = view.box;
    const VSTGUI::ConcatClip clip(context, box);
    const auto fillBetween = [&](double left, double right, const CColor& color) {
        if (left < right) {
            FillRect(context, {left, box.top, right, box.bottom}, color);
        }
    };

    // The order matters: the translucent shade has to follow the peaks to dim them, and the play
    // cursor goes on top.
    FillRect(context, box, Rgb(0x0F1214));
    // The stored gain may lie outside the range, so it is clamped before use: +12 dB multiplies by
    // about 3.98, -12 dB by about 0.25. Dividing by 20.0 keeps the fraction that an integer
    // division would drop.
    const int gainDb = std::clamp(wave.gainDb, -WaveArea::kMaxGainDb, WaveArea::kMaxGainDb);
    DrawPeaks(context, wave.samples, std::pow(10.0, gainDb / 20.0), view);

    constexpr CColor kShade = Rgb(0x060709, 158);
    fillBetween(box.left, ClampedX(view, wave.selectionStart), kShade);
    fillBetween(ClampedX(view, wave.selectionEnd), box.right, kShade);

    const double centerY = box.getCenter().y;
    DrawLine(context, {box.left, centerY}, {box.right, centerY}, Rgb(0x6F7681, 87));

    if (wave.playing && wave.playPosition >= 0 && wave.sampleCount > 0) {
        const double x = ClampedX(view, wave.playPosition);
        fillBetween(x - 1, x + 1, Rgb(0x982C2E, 242));
    }
}

}  // namespace

// Markers in view are tried before the hint flags, and the end before the start, so the end wins
// where both are in reach.
std::optional<WaveMarker> WaveArea::HitMarker(const WaveformView& view, const CPoint& where) const {
    if (sampleCount < 1 || where.y >= view.box.top + kFlagBandHeight) {
        return std::nullopt;
    }
    const auto isNear = [&](double x) { return std::abs(where.x - x) <= kMarkerReach; };
    // Where the two markers are stuck together at one end, the press takes the one that can move.
    if (view.Shows(selectionEnd) && isNear(view.XOf(selectionEnd))) {
        // With 100 samples, a start at 99 leaves the end no room to the right, so the start is
        // taken.
        return selectionStart >= sampleCount - 1 ? WaveMarker::Start : WaveMarker::End;
    }
    if (view.Shows(selectionStart) && isNear(view.XOf(selectionStart))) {
        return selectionEnd <= 1 ? WaveMarker::End : WaveMarker::Start;
    }
    // The reach is measured from the hint flag's tip, which lies kFlagWidth inside the edge.
    if (!view.Shows(selectionEnd) && isNear(view.box.right - kFlagWidth)) {
        return WaveMarker::End;
    }
    if (!view.Shows(selectionStart) && isNear(view.box.left + kFlagWidth)) {
        return WaveMarker::Start;
    }
    return std::nullopt;
}

void DrawWaveArea(CDrawContext& context, const WaveArea& wave, const WaveformView& view,
                  std::optional<WaveMarker> draggedMarker) {
    const VSTGUI::ConcatClip clip(context, view.box);
    // Only the top of the copy moves, so x positions agree between the wave and the markers, which
    // are drawn in the full view.
    WaveformView underFlags = view;
    underFlags.box.top += kFlagBandHeight;
    DrawWave(context, wave, underFlags);
    if (wave.sampleCount > 0) {
        for (const WaveMarker marker : {WaveMarker::Start, WaveMarker::End}) {
            DrawMarker(context, marker, wave.PositionOf(marker), view, marker == draggedMarker);
        }
    }
}

}  // namespace kuv::vst3::winui
