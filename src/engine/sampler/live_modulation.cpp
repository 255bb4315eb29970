/*
 * Adds the control lanes' values to a copy of a slot's settings. A table pairs each plain target
 * with its field, range and scale, and AppliedTo walks through it; the loop mode needs its own
 * rounding. The values are relaxed atomics, so a reader may see some targets updated before
 * others.
 */
#include "engine/sampler/live_modulation.h"

#include "engine/slot_fields.h"

namespace kuv {
namespace {

struct ModulatedField {
    ControlTarget target;
    std::int32_t SlotParamRecord::*member;
    IntRange range;
    int scale = 1;
};

constexpr ModulatedField kModulatedFields[] = {
    {ControlTarget::Start, &SlotParamRecord::sample_start_pm, kPerMilleRange, kPerMillePerPercent},
    {ControlTarget::End, &SlotParamRecord::sample_end_pm, kPerMilleRange, kPerMillePerPercent},
    {ControlTarget::Loop, &SlotParamRecord::sample_loop_pm, kPerMilleRange, kPerMillePerPercent},
    {ControlTarget::Hpf, &SlotParamRecord::filter_hpf, kPercentRange},
    {ControlTarget::Lpf, &SlotParamRecord::filter_lpf, kPercentRange},
    {ControlTarget::Attack, &SlotParamRecord::env_attack, kPercentRange},
    {ControlTarget::Release, &SlotParamRecord::env_release, kPercentRange},
    {ControlTarget::Pan, &SlotParamRecord::output_pan, kPercentRange},
    {ControlTarget::Level, &SlotParamRecord::output_level, kPercentRange},
    {ControlTarget::Fine, &SlotParamRecord::fine, kFineRange},
};

LoopMode ModulatedLoopMode(LoopMode mode, int modulation) {
    constexpr int kModulationPerMode = 25;
    constexpr IntRange kModes = SlotFieldNamed("loop_mode").range;
    // Integer division truncates towards 0, so half a step is added away from 0 to round. That
    // half is 12: a modulation of 12 gives no step, 13 gives one and -13 gives minus one.
    const int halfStep = (modulation < 0 ? -kModulationPerMode : kModulationPerMode) / 2;
    const int steps = (modulation + halfStep) / kModulationPerMode;
    return static_cast<LoopMode>(kModes.Clamp(static_cast<int>(mode) + steps));
}

}  // namespace

void LiveModulation::KeepOnly(std::uint16_t laneMask) noexcept {
    for (int index = 0; index < kControlTargetCount; ++index) {
        // A bit's position is the target's index in `values_`: a mask of binary 101 keeps the
        // first and the third.
        if ((laneMask >> index & 1) == 0) {
            values_[index].store(0, std::memory_order_relaxed);
        }
    }
}

SlotParamRecord LiveModulation::AppliedTo(SlotParamRecord record) const noexcept {
    for (const ModulatedField& field : kModulatedFields) {
        std::int32_t& value = record.*field.member;
        // The scale turns percent into per mille, so -30 moves the sample start by -300 before the
        // clamp.
        value = field.range.Clamp(value + field.scale * Get(field.target));
    }
    record.loop_mode = ModulatedLoopMode(record.loop_mode, Get(ControlTarget::LoopMode));
    return record;
}

}  // namespace kuv
