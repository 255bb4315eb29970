#include "document/apply_state.h"

#include "document/compile.h"
#include "document/wav.h"
#include "engine/audio_engine.h"
#include "engine/sequencer/scene_launch.h"

namespace kuv {
namespace {

void SendSamples(const EngineHooks& hooks, const PresetDocument& preset) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const auto decoded = DecodeEmbeddedWav(preset.slots[slot].sample_data)) {
            const std::vector<float> samples = Int16ToFloat(decoded->samples);
            hooks.loadSample(hooks.engine, slot, samples.data(),
                             static_cast<std::int32_t>(samples.size()), decoded->sampleRate);
        }
    }
}

}  // namespace

bool LoadSequencerFromStateBlob(AudioEngine& engine, const CombinedDocument& document,
                                bool compileLivePattern) {
    SequencerDocument sequencer;
    if (document.ReadSequencerSection(sequencer) != ReadResult::Ok) {
        return false;
    }
    ApplyPatternRecords(engine, CompileDocument(sequencer));
    if (compileLivePattern) {
        engine.Sequencer.SetLivePatternRecord(CompileLiveRecord(sequencer));
    }
    return true;
}

void RestoreSamplerState(const EngineHooks& hooks, const CombinedDocument& document) {
    if (const auto on = document.ReadUseSequencerFlag(); on && hooks.setUseSequencer) {
        hooks.setUseSequencer(hooks.engine, *on ? 1 : 0);
    }
    PresetDocument preset;
    if (document.ReadSamplerSection(preset) != ReadResult::Ok) {
        return;
    }
    if (hooks.loadSample) {
        SendSamples(hooks, preset);
    }
    if (hooks.setSlotParams) {
        const SlotParamBlock block = PackSlotParams(preset);
        hooks.setSlotParams(hooks.engine, block.data(), static_cast<std::int32_t>(block.size()));
    }
    if (hooks.setRecordInput) {
        hooks.setRecordInput(hooks.engine, preset.rec_input_mode, preset.rec_input_gain,
                             preset.rec_monitor_level);
    }
}

}  // namespace kuv
