#pragma once

#include <optional>
#include <vector>

#include "ui/controls/toolkit.h"
#include "ui/dialogs/waveform_zoom.h"

namespace kuv::vst3::winui {

enum class WaveMarker { Start, End };

/// A slot's sample as the waveform dialog shows it: the wave under a band in which the flags of
/// the start and end markers hang. Positions are in samples.
struct WaveArea {
    static constexpr int kMaxGainDb = 12;

    std::vector<float> samples;
    int sampleCount = 0;  ///< The slot's stored length, which `samples` may fall short of.
    int selectionStart = 0;
    int selectionEnd = 0;
    int gainDb = 0;  ///< The wave is drawn with the gain applied.
    bool playing = false;
    double playPosition = -1;  ///< Negative for no play cursor.

    [[nodiscard]] int PositionOf(WaveMarker marker) const {
        return marker == WaveMarker::Start ? selectionStart : selectionEnd;
    }
    /// The marker that a press takes. One that is out of view is taken at its hint flag.
    [[nodiscard]] std::optional<WaveMarker> HitMarker(const WaveformView& view,
                                                      const CPoint& where) const;
};

void DrawWaveArea(CDrawContext& context, const WaveArea& wave, const WaveformView& view,
                  std::optional<WaveMarker> draggedMarker);

}  // namespace kuv::vst3::winui
