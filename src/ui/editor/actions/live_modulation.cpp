/*
 * Looks up a control lane's amount and turns it into whole steps of the loop mode.
 */
#include "ui/editor/actions/live_modulation.h"

#include <algorithm>

namespace kuv::vst3 {
namespace {

constexpr int kModulationPerMode = 25;
constexpr int kHalfStep = 12;
constexpr IntRange kLoopModes{0, 2};

}  // namespace

// The range check also guards the array index.
int ModulationOf(const LiveModulationValues& values, ControlTarget target) noexcept {
    const auto code = static_cast<int>(target);
    return kControlTargetCodes.Contains(code) ? values[static_cast<std::size_t>(code)] : 0;
}

ModulatedLoopMode LoopModeUnder(int loopMode, int modulation) noexcept {
    const int amount = kModulationRange.Clamp(modulation);
    // Rounds half away from zero, in whole modes.
    const int steps = amount == 0  ? 0
                      : amount > 0 ? (amount + kHalfStep) / kModulationPerMode
                                   : (amount - kHalfStep) / kModulationPerMode;
    // The flag goes by the steps: 13 gives (13 + 12) / 25 = 1 step, 12 gives none. Mode 2 with
    // amount 50 stays 2 and still counts as modulated.
    return {kLoopModes.Clamp(kLoopModes.Clamp(loopMode) + steps), steps != 0};
}

}  // namespace kuv::vst3
