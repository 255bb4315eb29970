#pragma once

#include <span>

#include "ui/dialogs/waveform_zoom.h"

namespace kuv::vst3::winui {

/// Draws the samples that `view` shows into its box, times `gain` and cut off at full scale: as a
/// line through them where there is room, else as the extremes of each pixel column. The view may
/// reach beyond the samples.
void DrawPeaks(CDrawContext& context, std::span<const float> samples, double gain,
               const WaveformView& view);

}  // namespace kuv::vst3::winui
