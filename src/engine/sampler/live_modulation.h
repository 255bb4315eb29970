#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/control_target.h"
#include "engine/slot_record.h"

namespace kuv {

/// What the sequencer's control lanes add to one slot's settings. The audio thread writes it; any
/// thread may read it. A target is never `ControlTarget::None`, and a value is -100..100.
class LiveModulation {
public:
    [[nodiscard]] int Get(ControlTarget target) const noexcept {
        return values_[IndexOf(target)].load(std::memory_order_relaxed);
    }
    void Set(ControlTarget target, int value) noexcept {
        values_[IndexOf(target)].store(value, std::memory_order_relaxed);
    }
    /// Zeroes every target whose bit in `laneMask` is clear; see `LaneMasks`.
    void KeepOnly(std::uint16_t laneMask) noexcept;

    [[nodiscard]] SlotParamRecord AppliedTo(SlotParamRecord record) const noexcept;

private:
    static int IndexOf(ControlTarget target) noexcept {
        return static_cast<int>(target) - kControlTargetCodes.min;
    }

    std::array<std::atomic<int>, kControlTargetCount> values_{};
};

}  // namespace kuv
