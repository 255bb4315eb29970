/*
 * Converts between sample positions and x coordinates, and keeps the visible stretch inside the
 * sample.
 */
#include "ui/dialogs/waveform_zoom.h"

#include <algorithm>

namespace kuv::vst3::winui {
namespace {

constexpr double kMinVisibleSamples = 16;

}  // namespace

double WaveformView::XOf(double sample) const {
    return (sample - first) / length * box.getWidth() + box.left;
}

double WaveformView::SampleAt(double x) const {
    return FractionAt(x) * length + first;
}

// Not clamped: an x outside the box gives less than 0 or more than 1. The floor of 1 avoids
// dividing by an empty box's width.
double WaveformView::FractionAt(double x) const {
    return (x - box.left) / std::max(box.getWidth(), 1.0);
}

bool WaveformView::Shows(double sample) const {
    // A view that ends with the sample must show its end, however the edge was rounded.
    constexpr double kRoundingSlack = 1e-4;
    return sample >= first && sample <= first + length + kRoundingSlack;
}

void WaveformZoom::ShowAll(int sampleCount) {
    // An empty sample counts as one long, so the view's length is never 0.
    total_ = std::max(sampleCount, 1);
    zoom_ = 1;
    first_ = 0;
}

void WaveformZoom::ZoomAbout(double zoom, double anchor, double fraction) {
    // Clamped first: a zoom of at least 1 keeps `total_ - length` from going negative. With 1000
    // samples, zoom 4, anchor 950 and fraction 0.5, the start 825 is pulled back to 750.
    zoom_ = ClampZoom(zoom);
    const double length = total_ / zoom_;
    first_ = std::clamp(anchor - fraction * length, 0.0, total_ - length);
}

double WaveformZoom::ClampZoom(double zoom) const {
    return std::clamp(zoom, 1.0, std::max(total_ / kMinVisibleSamples, 1.0));
}

}  // namespace kuv::vst3::winui
