#pragma once

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// The stretch of a sample that fills the width of a box. Positions are in samples.
struct WaveformView {
    double first;
    double length;  ///< At least 1.
    CRect box;

    [[nodiscard]] double XOf(double sample) const;
    [[nodiscard]] double SampleAt(double x) const;
    /// 0 at the box's left edge, 1 at its right.
    [[nodiscard]] double FractionAt(double x) const;
    [[nodiscard]] bool Shows(double sample) const;
};

/// How far a waveform is magnified and where. At least 16 samples stay in view, and the view never
/// leaves the sample.
class WaveformZoom {
public:
    /// Shows the whole of a sample of that length.
    void ShowAll(int sampleCount);
    /// Magnifies by `zoom`, as far as it may, with sample `anchor` at `fraction` of the width.
    void ZoomAbout(double zoom, double anchor, double fraction);

    /// 1 shows the whole sample.
    [[nodiscard]] double Zoom() const { return zoom_; }
    [[nodiscard]] double ClampZoom(double zoom) const;
    [[nodiscard]] WaveformView ComputeView(const CRect& box) const {
        return {first_, total_ / zoom_, box};
    }

private:
    double total_ = 1;
    double zoom_ = 1;
    double first_ = 0;
};

}  // namespace kuv::vst3::winui
