#pragma once

#include "engine/sequencer/step_timing.h"

namespace kuv {

inline constexpr double kSecondsPerMinute = 60.0;

/// What the host says of its transport at the start of a block. Musical time is in quarter notes.
struct HostTransport {
    enum class State {
        Unknown,  ///< An empty block without a process context, which only delivers parameters.
        Stopped,  ///< Also when the host plays but gives no tempo or no musical position.
        Running,
    };

    State state = State::Stopped;
    double tempoBpm = 0.0;
    double position = 0.0;
    /// Counts as `kDefaultBarLength` unless it is above 0.
    double barLength = kDefaultBarLength;

    /// 0 unless `sampleRate` is above 0.
    [[nodiscard]] double QuartersPerFrame(double sampleRate) const noexcept {
        return sampleRate > 0.0 ? tempoBpm / kSecondsPerMinute / sampleRate : 0.0;
    }
};

}  // namespace kuv
