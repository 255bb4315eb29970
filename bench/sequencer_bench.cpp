/*
 * Measures what a block costs while the sequencer runs without a sample to play. A pattern with a
 * note on every step of every track goes to the engine first; each iteration then processes one
 * block and moves the song position on. After the loop the activity bits have to cover every slot,
 * or the benchmark reports an error.
 */
#include <benchmark/benchmark.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

#include "engine/sequencer/pattern_record.h"
#include "support/engine_rig.h"
#include "voice_load.h"

// The sequencer by itself: six tracks play, but no slot has a sample, so no voice sounds.

namespace kuv::bench {
namespace {

constexpr double kTempo = 120.0;
constexpr int kVelocity = 100;
constexpr int kLengthPercent = 50;

/// Every track plays a rising scale of sixteenths on its own channel.
PatternSnapshot ScalesOnEveryTrack() {
    PatternSnapshot pattern;
    pattern.trackCount = kMaxTracks;
    for (int index = 0; index < kMaxTracks; ++index) {
        TrackSnapshot& track = pattern.tracks[index];
        track.midiChannel = index;
        track.gateSteps.fill(1);
        track.fixSteps.fill(1);
        track.velocitySteps.fill(kVelocity);
        track.lengthSteps.fill(kLengthPercent);
        for (int step = 0; step < kMaxSteps; ++step) {
            // The note value is the step's own index, so it rises by one a step.
            track.stepNotes[step][0] = step;
        }
    }
    return pattern;
}

void SixTracksNoVoices(benchmark::State& state) {
    using Context = Steinberg::Vst::ProcessContext;
    test::EngineRig rig;
    rig.engine->Sequencer.SetLivePatternRecord(EncodePatternRecord(ScalesOnEveryTrack()));
    // The tempo and the musical position count as valid only while their flags are set.
    rig.context.state = Context::kPlaying | Context::kTempoValid | Context::kProjectTimeMusicValid;
    rig.context.tempo = kTempo;
    // At 48 kHz this comes to 128 * 120 / 60 / 48000, about 0.0053 quarters a block.
    const double quartersPerBlock = kBlockFrames * kTempo / 60.0 / test::EngineRig::kSampleRate;
    Steinberg::Vst::ProcessData& block = rig.Prepare(kBlockFrames);
    (void)rig.sampler.TakeActivityBits();

    for (auto _ : state) {
        rig.engine->ProcessBlock(block);
        rig.context.projectTimeMusic += quartersPerBlock;
    }
    // Six slots give (1 << 6) - 1 = 63, one bit for each.
    constexpr std::uint32_t kAllSlots = (1U << kSlotCount) - 1;
    if (rig.sampler.TakeActivityBits() != kAllSlots) {
        state.SkipWithError("the tracks do not play");
    }
}
BENCHMARK(SixTracksNoVoices)->Name("Sequencer/SixTracksNoVoices");

}  // namespace
}  // namespace kuv::bench
