#pragma once

#include <array>
#include <cstdint>

#include "engine/slot_record.h"
#include "engine/slot_target.h"
#include "ui/theme/theme_keys.h"

// The fourteen knobs of the selected slot: what each is called, what it sets and where it lies.

namespace kuv::vst3 {

struct SamplerKnob {
    const char* label;
    int min;
    int max;
    winui::KnobKind kind;  ///< Chooses the knob's colours in the palette.
    /// The knob's place in design units, before the room that its label and ring take.
    double x;
    double y;
    double width;
    double height;
    int ticks;
    std::int32_t SlotParamRecord::*field;
    /// What automation and MIDI learn call the knob's field.
    SlotTarget target;
};

inline constexpr int kSamplerKnobCount = 14;

/// In the order of their tags.
extern const std::array<SamplerKnob, kSamplerKnobCount> kSamplerKnobs;

/// The field of knob 0..13; null for any other number.
[[nodiscard]] std::int32_t* KnobField(SlotParamRecord& slot, int knob) noexcept;

}  // namespace kuv::vst3
