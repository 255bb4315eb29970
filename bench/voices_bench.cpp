#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include "engine/sampler/value_curves.h"
#include "engine_load.h"
#include "yardstick.h"

// The voices under the load, and FluidSynth under the same load. Each iteration is one block.

namespace kuv::bench {
namespace {

// A high-pass at 36 Hz, a drive of 2.4 dB that does not clip, and a low-pass at 6.7 kHz: the
// tones pass, so that their power tells that every voice sounds.
constexpr int kHighPass = 10;
constexpr int kDrive = 10;
constexpr int kLowPass = 80;

void Filtered(SlotParamRecord& record) {
    record.filter_hpf = kHighPass;
    record.filter_gain = kDrive;
    record.filter_lpf = kLowPass;
}

/// Each voice's own LFO moves `target`, and the loop fades into what precedes it.
void FilteredLfoCrossfade(SlotParamRecord& record, LfoTarget target) {
    Filtered(record);
    record.lfo_phase_mode = LfoPhaseMode::Trig;
    record.lfo_target = target;
    record.lfo_depth = 25;
    record.sample_loop_pm = 200;
    record.loop_crossfade_perc = 10;
}

/// Reports the time of a voice's frame.
void CountVoiceFrames(benchmark::State& state) {
    state.counters["voice_frame"] = benchmark::Counter(
        kLoadVoices * kBlockFrames,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// The voices' sines add up in power: so all of them sound, and at their level.
void CheckPower(benchmark::State& state, double meanSquare, double drive) {
    const double voiceAmplitude = kLoadAmplitude * std::numbers::sqrt2 / 2.0 * drive;
    const double expected = kLoadVoices * voiceAmplitude * voiceAmplitude / 2.0;
    constexpr double kTolerance = 0.25;
    // Shown as a share of what it should be.
    state.counters["power"] = meanSquare / expected;
    if (!(std::abs(meanSquare / expected - 1.0) < kTolerance)) {
        state.SkipWithError("the voices do not sound as they should");
    }
}

void MeasureVoices(benchmark::State& state, const EngineLoad::Settings& settings, double drive) {
    const std::vector<float> sample = LoadSample();
    EngineLoad load{sample, settings};
    for (auto _ : state) {
        load.RenderBlock();
    }
    CountVoiceFrames(state);
    CheckPower(state, load.MeanSquareOver(BlocksIn(1.0)), drive);
}

void FiltersOff(benchmark::State& state) {
    MeasureVoices(
        state, [](SlotParamRecord&) {}, 1.0);
}
BENCHMARK(FiltersOff)->Name("Voices/FiltersOff");

void FilteredVoices(benchmark::State& state) {
    MeasureVoices(state, Filtered, DriveGain(kDrive));
}
BENCHMARK(FilteredVoices)->Name("Voices/Filtered");

void PitchLfoAndCrossfade(benchmark::State& state) {
    MeasureVoices(
        state, [](SlotParamRecord& record) { FilteredLfoCrossfade(record, LfoTarget::Pitch); },
        DriveGain(kDrive));
}
BENCHMARK(PitchLfoAndCrossfade)->Name("Voices/FilteredPitchLfoCrossfade");

void CutoffLfoAndCrossfade(benchmark::State& state) {
    MeasureVoices(
        state, [](SlotParamRecord& record) { FilteredLfoCrossfade(record, LfoTarget::Lpf); },
        DriveGain(kDrive));
}
BENCHMARK(CutoffLfoAndCrossfade)->Name("Voices/FilteredCutoffLfoCrossfade");

/// The sample falls silent after a burst, and the loop lies in the silence.
void FilterTails(benchmark::State& state) {
    std::vector<float> sample = LoadSample();
    const std::size_t burst = sample.size() / 2;
    std::fill(sample.begin() + static_cast<std::ptrdiff_t>(burst), sample.end(), 0.0F);
    EngineLoad load{sample, [](SlotParamRecord& record) {
                        Filtered(record);
                        record.sample_loop_pm = 750;
                    }};
    const double burstPower = load.MeanSquareOver(BlocksIn(0.15));
    // Long enough for the memories to sink below what single precision can hold.
    for (int block = 0; block < BlocksIn(10.0); ++block) {
        load.RenderBlock();
    }
    for (auto _ : state) {
        load.RenderBlock();
    }
    CountVoiceFrames(state);
    CheckPower(state, burstPower, DriveGain(kDrive));
    if (load.MeanSquare() != 0.0) {
        state.SkipWithError("the tails have not died away");
    }
}
BENCHMARK(FilterTails)->Name("Voices/FilterTails");

void MeasureYardstick(benchmark::State& state, const YardstickSettings& settings) {
    Yardstick yardstick{settings};
    for (auto _ : state) {
        yardstick.RenderBlock();
    }
    CountVoiceFrames(state);
    if (yardstick.ActiveVoices() != kLoadVoices || !(yardstick.MeanSquare() > 0.0)) {
        state.SkipWithError("FluidSynth does not play the load");
    }
}

void LinearYardstick(benchmark::State& state) {
    MeasureYardstick(state, {.interpolation = FLUID_INTERP_LINEAR});
}
BENCHMARK(LinearYardstick)->Name("Yardstick/Linear");

void FilteredYardstick(benchmark::State& state) {
    MeasureYardstick(state, {.interpolation = FLUID_INTERP_4THORDER,
                             .highPass = true,
                             .lowPassHz = LowPassHz(kLowPass),
                             .highPassHz = HighPassHz(kHighPass)});
}
BENCHMARK(FilteredYardstick)->Name("Yardstick/FourthOrderBothFilters");

}  // namespace
}  // namespace kuv::bench
