#include <algorithm>
#include <cmath>

#include <benchmark/benchmark.h>

#include "document/apply_state.h"
#include "document/combined_document.h"
#include "document/make_engine_hooks.h"
#include "document/undo_history.h"
#include "state_document.h"
#include "support/engine_rig.h"
#include "voice_load.h"

// A knob step as far as the editor's side of it exists: the document takes the value, the engine
// the slots' settings, the undo history a step, and the next block takes the settings in. The
// editor's own part is to be added to `Step` when it is there.

namespace kuv::bench {
namespace {

class KnobRig {
public:
    explicit KnobRig(const PresetDocument& preset) : preset_{preset} {
        MakeEngineHooks(hooks_, rig_.engine.get());
        history_.Reset({.preset = preset_, .sequencer = sequencer_});
        block_ = &rig_.Prepare(kBlockFrames);
    }

    /// Gives the engine every slot's sample, as a restored state does.
    void SendSamples(std::string_view text) { RestoreSamplerState(hooks_, CombinedDocument{text}); }

    /// Turns the level of the first slot.
    void Step(int level) {
        preset_.slots[0].output_level = level;
        const SlotParamBlock block = PackSlotParams(preset_);
        hooks_.setSlotParams(hooks_.engine, block.data(), static_cast<std::int32_t>(block.size()));
        history_.Push({.preset = preset_, .sequencer = sequencer_}, nowMs_ += kStepMs);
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

    [[nodiscard]] bool CanUndo() const { return history_.CanUndo(); }

private:
    /// Each step is one of its own in the history.
    static constexpr double kStepMs = 1000.0;

    test::EngineRig rig_;
    EngineHooks hooks_;
    Steinberg::Vst::ProcessData* block_ = nullptr;
    PresetDocument preset_;
    SequencerDocument sequencer_ = MakeDefaultSequencerDocument();
    UndoHistory history_;
    double nowMs_ = 0.0;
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
    rig.SendSamples(DocumentText(preset));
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
