#pragma once

#include <array>

#include "engine/control_target.h"

namespace kuv::vst3 {

/// What the control lanes add to the selected slot's settings now, by control target code 1..11;
/// entry 0 is unused.
using LiveModulationValues = std::array<int, kControlTargetCount + 1>;

/// The amount of a code; 0 for a code that names no setting.
[[nodiscard]] int ModulationOf(const LiveModulationValues& values, ControlTarget target) noexcept;

/// The loop mode that a slot plays under a control lane, 0 off, 1 forward, 2 alternating: every
/// 25 of the lane's -100..100 move it one mode, from 13 on.
struct ModulatedLoopMode {
    int mode = 0;
    bool modulated = false;  ///< The lane moved it away from the slot's own mode.
};
[[nodiscard]] ModulatedLoopMode LoopModeUnder(int loopMode, int modulation) noexcept;

}  // namespace kuv::vst3
