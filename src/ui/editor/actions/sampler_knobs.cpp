/*
 * Holds the table that ties each sampler knob to its range, its place and the record field it
 * sets, and finds that field by knob number. A row's index is the knob's number, so reordering
 * rows would make KnobField return another knob's field.
 */
#include "ui/editor/actions/sampler_knobs.h"

namespace kuv::vst3 {
namespace {

using K = winui::KnobKind;
using R = SlotParamRecord;
using T = SlotTarget;

// Shared by all rows: the knobs stand in one line and differ only in x.
constexpr double kTop = 263.2;
constexpr double kWidth = 33.0;
constexpr double kHeight = 46.8;
constexpr int kTicks = 11;

}  // namespace

// Knobs of a group lie 53 units apart, and a new group starts about 64 after the last knob. OCTAVE
// has five ticks, one for each value from -2 to 2. A row left out would leave an empty entry at
// the end with a null field.
const std::array<SamplerKnob, kSamplerKnobCount> kSamplerKnobs{{
    {"OCTAVE", -2, 2, K::Octave, 229.33, kTop, kWidth, kHeight, 5, &R::octave, T::Octave},
    {"COARSE", -12, 12, K::Coarse, 282.33, kTop, kWidth, kHeight, kTicks, &R::coarse, T::Coarse},
    {"FINE", -50, 50, K::Fine, 335.33, kTop, kWidth, kHeight, kTicks, &R::fine, T::Fine},
    {"SPEED", 0, 100, K::Speed, 399.34, kTop, kWidth, kHeight, kTicks, &R::lfo_rate, T::LfoRate},
    {"DEPTH", 0, 100, K::Depth, 452.34, kTop, kWidth, kHeight, kTicks, &R::lfo_depth, T::LfoDepth},
    {"DELAY", 0, 100, K::Delay, 505.34, kTop, kWidth, kHeight, kTicks, &R::lfo_delay, T::LfoDelay},
    {"HPF", 0, 100, K::Hpf, 569.38, kTop, kWidth, kHeight, kTicks, &R::filter_hpf, T::Hpf},
    {"GAIN", 0, 100, K::Gain, 622.38, kTop, kWidth, kHeight, kTicks, &R::filter_gain, T::Gain},
    {"LPF", 0, 100, K::Lpf, 675.38, kTop, kWidth, kHeight, kTicks, &R::filter_lpf, T::Lpf},
    {"ATTACK", 0, 100, K::Attack, 739.39, kTop, kWidth, kHeight, kTicks, &R::env_attack, T::Attack},
    {"RELEASE", 0, 100, K::Release, 792.39, kTop, kWidth, kHeight, kTicks, &R::env_release,
     T::Release},
    {"SPREAD", -50, 50, K::Spread, 856.41, kTop, kWidth, kHeight, kTicks, &R::output_spread,
     T::Spread},
    {"PAN", 0, 100, K::Pan, 909.41, kTop, kWidth, kHeight, kTicks, &R::output_pan, T::Pan},
    {"LEVEL", 0, 100, K::Level, 962.41, kTop, kWidth, kHeight, kTicks, &R::output_level, T::Level},
}};

std::int32_t* KnobField(SlotParamRecord& slot, int knob) noexcept {
    if (knob < 0 || knob >= kSamplerKnobCount) {
        return nullptr;
    }
    // Points into the caller's record, so it is valid only as long as that is. Knob 3 gives
    // slot.lfo_rate. Writes through it are not held to the row's min and max.
    return &(slot.*kSamplerKnobs[static_cast<std::size_t>(knob)].field);
}

}  // namespace kuv::vst3
