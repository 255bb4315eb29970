#include <algorithm>
#include <cmath>

#include <benchmark/benchmark.h>

#include "state_document.h"
#include "support/engine_rig.h"
#include "ui/editor/model/editor_document.h"
#include "voice_load.h"

// A knob step as far as the editor exists: its document takes the value and hands the slots'
// settings to the engine with an undo step, and the next block takes the settings in. What the
// knob and the view add is to be measured with them.

namespace kuv::bench {
namespace {

class KnobRig {
public:
    /// With `preset`'s samples in the engine.
    explicit KnobRig(const PresetDocument& preset) {
        document_.preset = preset;
        document_.SendAllSlotSamples();
        document_.ResetUndoHistory();
        block_ = &rig_.Prepare(kBlockFrames);
    }

    /// Turns the level of the first slot.
    void Step(int level) {
        document_.preset.slots[0].output_level = level;
        document_.SyncEngineParameters();
        rig_.engine->ProcessBlock(*block_);
    }

    /// The first slot's note, in the next block.
    [[nodiscard]] bool Sounds() {
        rig_.NoteOn(kLoadRootKey);
        const test::Signal left = rig_.Render(kBlockFrames);
        rig_.NoteOff(kLoadRootKey);
        rig_.Render(kBlockFrames);
        return std::ranges::any_of(left, [](float sample) { return std::abs(sample) > 0.01F; });
    }

    [[nodiscard]] bool CanUndo() const { return document_.undo.CanUndo(); }

private:
    /// Each step is one of its own in the history.
    static constexpr double kStepMs = 1000.0;

    test::EngineRig rig_;
    vst3::EngineLink link_{rig_.engine.get()};
    double nowMs_ = 0.0;
    vst3::EditorDocument document_{link_, [this] { return nowMs_ += kStepMs; }};
    Steinberg::Vst::ProcessData* block_ = nullptr;
};

constexpr int kFullLevel = 100;

void StepTheKnob(benchmark::State& state, KnobRig& rig) {
    constexpr int kLevels = 2;
    int step = 0;
    for (auto _ : state) {
        rig.Step(kFullLevel - ++step % kLevels);
    }
    if (!rig.CanUndo()) {
        state.SkipWithError("the steps were not recorded");
    }
}

void KnobStepEmpty(benchmark::State& state) {
    KnobRig rig{MakeInitialPreset()};
    StepTheKnob(state, rig);
}
BENCHMARK(KnobStepEmpty)->Name("KnobStep/Empty");

void KnobStepLoaded(benchmark::State& state) {
    static const PresetDocument preset = HeavyPreset();
    KnobRig rig{preset};
    StepTheKnob(state, rig);
    rig.Step(0);
    const bool silenced = !rig.Sounds();
    rig.Step(kFullLevel);
    if (!silenced || !rig.Sounds()) {
        state.SkipWithError("the steps do not reach the engine");
    }
}
BENCHMARK(KnobStepLoaded)->Name("KnobStep/Loaded");

}  // namespace
}  // namespace kuv::bench
