#include "ui/editor/actions/sampler_knobs.h"

namespace kuv::vst3 {
namespace {

using K = winui::KnobKind;
using R = SlotParamRecord;

constexpr double kTop = 263.2;
constexpr double kWidth = 33.0;
constexpr double kHeight = 46.8;
constexpr int kTicks = 11;

}  // namespace

const std::array<SamplerKnob, kSamplerKnobCount> kSamplerKnobs{{
    {"OCTAVE", -2, 2, K::Octave, 229.33, kTop, kWidth, kHeight, 5, &R::octave},
    {"COARSE", -12, 12, K::Coarse, 282.33, kTop, kWidth, kHeight, kTicks, &R::coarse},
    {"FINE", -50, 50, K::Fine, 335.33, kTop, kWidth, kHeight, kTicks, &R::fine},
    {"SPEED", 0, 100, K::Speed, 399.34, kTop, kWidth, kHeight, kTicks, &R::lfo_rate},
    {"DEPTH", 0, 100, K::Depth, 452.34, kTop, kWidth, kHeight, kTicks, &R::lfo_depth},
    {"DELAY", 0, 100, K::Delay, 505.34, kTop, kWidth, kHeight, kTicks, &R::lfo_delay},
    {"HPF", 0, 100, K::Hpf, 569.38, kTop, kWidth, kHeight, kTicks, &R::filter_hpf},
    {"GAIN", 0, 100, K::Gain, 622.38, kTop, kWidth, kHeight, kTicks, &R::filter_gain},
    {"LPF", 0, 100, K::Lpf, 675.38, kTop, kWidth, kHeight, kTicks, &R::filter_lpf},
    {"ATTACK", 0, 100, K::Attack, 739.39, kTop, kWidth, kHeight, kTicks, &R::env_attack},
    {"RELEASE", 0, 100, K::Release, 792.39, kTop, kWidth, kHeight, kTicks, &R::env_release},
    {"SPREAD", -50, 50, K::Spread, 856.41, kTop, kWidth, kHeight, kTicks, &R::output_spread},
    {"PAN", 0, 100, K::Pan, 909.41, kTop, kWidth, kHeight, kTicks, &R::output_pan},
    {"LEVEL", 0, 100, K::Level, 962.41, kTop, kWidth, kHeight, kTicks, &R::output_level},
}};

std::int32_t* KnobField(SlotParamRecord& slot, int knob) noexcept {
    if (knob < 0 || knob >= kSamplerKnobCount) {
        return nullptr;
    }
    return &(slot.*kSamplerKnobs[static_cast<std::size_t>(knob)].field);
}

}  // namespace kuv::vst3
