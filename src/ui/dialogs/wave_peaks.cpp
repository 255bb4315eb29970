/*
 * Turns the samples in view into paths. DrawPeaks() builds a Plot, which settles the range of
 * samples, and chooses by the pixels per sample: below a half, AddColumns() draws the extremes of
 * each pixel column; otherwise AddLine() joins the samples and AddDots() marks them. Plot needs at
 * least one sample, so DrawPeaks() returns early when there are none.
 */
#include "ui/dialogs/wave_peaks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ui/controls/colors.h"
#include "ui/controls/drawing.h"
#include "ui/controls/path.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kMinPixelsPerSampleForLine = 0.5;
constexpr CColor kPeakColor = Rgb(0xFFFFFF, 115);
constexpr CColor kLineColor = Rgb(0xFFFFFF, 46);

/// The samples in view, at least one, and how they are laid on the box.
class Plot {
public:
    // `first_` has to be declared before `end_`, which is computed from it. At least one sample
    // stays in range even if the view lies past them all: with 100 samples and a view from 150 to
    // 170, `first_` is 99 and `end_` is 100. An empty span would make size() - 1 wrap round.
    Plot(std::span<const float> samples, double gain, const WaveformView& view)
        : samples_(samples),
          gain_(gain),
          view_(view),
          width_(std::max(std::floor(view.box.getWidth()), 1.0)),
          first_(std::min(static_cast<std::size_t>(view.first), samples.size() - 1)),
          end_(std::clamp(static_cast<std::size_t>(std::ceil(view.first + view.length)), first_ + 1,
                          samples.size())) {}

    [[nodiscard]] double PixelsPerSample() const { return width_ / view_.length; }

    void AddColumns(Path& path) const {
        for (int column = 0; column < width_; ++column) {
            const std::size_t begin = ColumnStart(column);
            // Neighbouring columns can start at the same sample; the lower bound of begin + 1 then
            // still gives minmax() one element, which it requires.
            const std::size_t end = std::clamp(ColumnStart(column + 1), begin + 1, end_);
            const auto [lowest, highest] =
                std::ranges::minmax(samples_.subspan(begin, end - begin));
            const double x = view_.box.left + column + 0.5;
            // Each column runs from its highest to its lowest value, then one pixel to the right,
            // from where the next column goes on. The result is one unbroken path.
            Continue(path, {x, YOf(highest)}, column == 0);
            path.addLine({x, YOf(lowest)});
            path.addLine({x + 1, YOf(lowest)});
        }
    }

    void AddLine(Path& path) const {
        for (std::size_t index = FirstPoint(); index <= LastPoint(); ++index) {
            Continue(path, PointOf(index), index == FirstPoint());
        }
    }

    void AddDots(Path& path, double size) const {
        for (std::size_t index = FirstPoint(); index <= LastPoint(); ++index) {
            path.addRect(CenteredRect(PointOf(index), size, size));
        }
    }

private:
    static void Continue(Path& path, const CPoint& point, bool isFirst) {
        if (isFirst) {
            path.beginSubpath(point);
        } else {
            path.addLine(point);
        }
    }

    // `width_` is a double, so the division keeps its fraction. With 1024 samples from 0 on 256
    // columns, column 10 starts at 40 and column 11 at 44.
    [[nodiscard]] std::size_t ColumnStart(int column) const {
        return first_ +
               static_cast<std::size_t>(column / width_ * static_cast<double>(end_ - first_));
    }

    // The line runs on to one sample beyond each edge.
    [[nodiscard]] std::size_t FirstPoint() const { return first_ > 0 ? first_ - 1 : 0; }
    // `end_` is one past the last sample in view, so it is itself the neighbour beyond the edge,
    // unless the samples end there.
    [[nodiscard]] std::size_t LastPoint() const { return std::min(end_, samples_.size() - 1); }

    // With the view starting at sample 10 and 4 pixels per sample, sample 12 lies 8 pixels from
    // the left edge. A sample before the view comes out left of the box.
    [[nodiscard]] CPoint PointOf(std::size_t index) const {
        return {view_.box.left + (static_cast<double>(index) - view_.first) * PixelsPerSample(),
                YOf(samples_[index])};
    }

    // Full scale reaches the top and bottom of the box: in a box 200 high, 0.5 at a gain of 1 lies
    // 50 above the centre.
    [[nodiscard]] double YOf(float sample) const {
        const CRect& box = view_.box;
        return box.getCenter().y - std::clamp(sample * gain_, -1.0, 1.0) * box.getHeight() / 2;
    }

    std::span<const float> samples_;
    double gain_;
    WaveformView view_;
    double width_;  ///< Whole pixels.
    std::size_t first_;
    std::size_t end_;
};

}  // namespace

void DrawPeaks(CDrawContext& context, std::span<const float> samples, double gain,
               const WaveformView& view) {
    if (samples.empty()) {
        return;
    }
    const Plot plot(samples, gain, view);
    if (plot.PixelsPerSample() < kMinPixelsPerSampleForLine) {
        StrokePath(context, kPeakColor, 1, [&](Path& path) { plot.AddColumns(path); });
        return;
    }
    StrokePath(context, kLineColor, 1, [&](Path& path) { plot.AddLine(path); });

    // The sample points fade in until they are two pixels apart.
    const double fade =
        std::min((plot.PixelsPerSample() - kMinPixelsPerSampleForLine) * 2 / 3, 1.0);
    // At 1.25 pixels per sample the fade is 0.75 * 2 / 3 = 0.5 and the dots are 1.25 wide; from 2
    // pixels on they are at full strength and 1.5 wide.
    if (fade > 0) {
        FillPath(context, ScaleAlpha(kPeakColor, fade),
                 [&](Path& path) { plot.AddDots(path, 1 + fade / 2); });
    }
}

}  // namespace kuv::vst3::winui
