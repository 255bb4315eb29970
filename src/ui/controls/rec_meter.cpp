/*
 * Shows a recording level as a row of seven segments under a labelled scale. LitSegments turns
 * level and active flag into a count, which decides both when SetLevelDb redraws and what
 * DrawSegments lights. An inactive meter keeps its level but lights nothing.
 */
#include "ui/controls/rec_meter.h"

#include <algorithm>
#include <array>

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

struct Segment {
    const char* label;
    double thresholdDb;
    ThemeColor color;
};

// Keep the thresholds ascending. LitSegments only counts those reached, and DrawSegments lights
// that many from the left, so another order would light the wrong segments.
constexpr auto kSegments = std::to_array<Segment>({
    {"-15", -15, ThemeColor::MeterGreen},
    {"-8", -8, ThemeColor::MeterGreen},
    {"-5", -5, ThemeColor::MeterYellow},
    {"-3", -3, ThemeColor::MeterAmber},
    {"0", 0, ThemeColor::MeterRed},
    {"+3", 3, ThemeColor::MeterRed},
    {"+5", 5, ThemeColor::MeterRed},
});
constexpr int kSegmentCount = kSegments.size();

/// The scale reads this much above the level.
constexpr double kScaleOffsetDb = 4.0;
constexpr double kInactiveOpacity = 0.45;
constexpr double kSegmentRadius = 1.0;

}  // namespace

RecMeter::RecMeter(const CRect& rect, const CRect& labelArea, const CRect& tickArea,
                   const CRect& segmentArea, double segmentWidth, double segmentPitch)
    : StaticView(rect),
      labelArea_(labelArea),
      tickArea_(tickArea),
      segmentArea_(segmentArea),
      segmentWidth_(segmentWidth),
      segmentPitch_(segmentPitch) {}

void RecMeter::SetLevelDb(double levelDb) {
    const int before = LitSegments();
    levelDb_ = levelDb;
    // Redraws only when the picture changes: going from -9 to -8 dB keeps three segments lit, so
    // nothing is repainted.
    if (LitSegments() != before) {
        invalid();
    }
}

void RecMeter::SetActive(bool active) {
    SetAndRedraw(*this, active_, active);
}

int RecMeter::LitSegments() const {
    return static_cast<int>(std::ranges::count_if(kSegments, [this](const Segment& segment) {
        // A level equal to the threshold counts. At -9 dB the scale reads -5, which reaches -15,
        // -8 and -5: three segments.
        return active_ && levelDb_ + kScaleOffsetDb >= segment.thresholdDb;
    }));
}

void RecMeter::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this);
    DrawFramedRect(*context, getViewSize(), 2.4, PaletteColor(ThemeColor::MeterBg),
                   PaletteColor(ThemeColor::MeterBorder));
    DrawScale(*context);
    DrawSegments(*context);
}

void RecMeter::DrawScale(CDrawContext& context) const {
    SetTextStyle(context, MakeSegoeUiSemiboldFont(7.2), PaletteColor(ThemeColor::MeterScale));
    // Each label gets an equal share of the label area, independent of the segments' own width and
    // pitch.
    CRect label = InView(labelArea_).setWidth(labelArea_.getWidth() / kSegmentCount);
    for (const Segment& segment : kSegments) {
        DrawPlainText(context, segment.label, label, kCenterText);
        label.offset(label.getWidth(), 0);
    }
    const CRect ticks = InView(tickArea_);
    // Seven divisions need eight lines, hence the <=. In an area 70 wide they stand 10 apart, and
    // the last is pulled in from 70 to 69.5 to stay within the right edge.
    for (int tick = 0; tick <= kSegmentCount; ++tick) {
        const double x =
            std::min(ticks.left + ticks.getWidth() * tick / kSegmentCount, ticks.right - 0.5);
        DrawLine(context, {x, ticks.top}, {x, ticks.bottom}, PaletteColor(ThemeColor::MeterTicks));
    }
}

void RecMeter::DrawSegments(CDrawContext& context) const {
    // Covers the segments alone; the frame and the scale stay at full opacity when the meter is
    // inactive.
    const ScopedAlpha alpha(context, active_ ? 1.0 : kInactiveOpacity);
    for (int i = 0; i < kSegmentCount; ++i) {
        // The pitch runs from one left edge to the next, so a width of 10 and a pitch of 12 leave
        // a gap of 2.
        const CRect rect =
            InView(segmentArea_).setWidth(segmentWidth_).offset(i * segmentPitch_, 0);
        if (i < LitSegments()) {
            const CColor color = PaletteColor(kSegments[i].color);
            FillRoundedRectGradient(context, rect, kSegmentRadius, ScaleColor(color, 1.2), color);
        } else {
            FillRoundedRect(context, rect, kSegmentRadius, PaletteColor(ThemeColor::MeterOff));
        }
        StrokeRoundedRect(context, rect, kSegmentRadius, PaletteColor(ThemeColor::MeterBarBorder),
                          1.0);
    }
}

}  // namespace kuv::vst3::winui
