#pragma once

#include <cstdint>

#include "engine/handover/report_ring.h"
#include "engine/handover/spsc_ring.h"

namespace kuv {

/// A note that the host sent, for the editor's step recording.
struct MonitoredNote {
    std::uint8_t status = 0;  ///< 0x80 (off) or 0x90 (on), plus the channel.
    std::uint8_t note = 0;
    std::uint8_t velocity = 0;
    /// In quarter notes; NaN unless the host was playing with a valid tempo and position.
    double position = 0.0;
};

using MidiMonitorRing = SpscRing<MonitoredNote, 511>;

/// Tells the editor that automation or a learned controller asked for a scene.
struct SceneNotice {
    std::int32_t scene = -1;
    /// Where the scene launches, in quarter notes; NaN when it was not queued.
    double position = 0.0;
};

using NotificationRing = ReportRing<SceneNotice, 7>;

}  // namespace kuv
