#include "document/apply_state.h"

#include "document/compile.h"
#include "document/sample_text_spans.h"
#include "document/wav.h"
#include "engine/audio_engine.h"
#include "engine/sequencer/scene_launch.h"

namespace kuv {
namespace {

/// Returns the slots whose text gives no sample: a string that is not base64, or holds no mono
/// 16-bit WAV file.
std::uint32_t SendSamples(const EngineHooks& hooks, const PresetDocument& preset,
                          std::string_view text) {
    const SampleTextSpans sampleTexts = FindSampleTexts(text);
    std::uint32_t unreadable = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const auto decoded = DecodeEmbeddedWav(preset.slots[slot].sample_data)) {
            const std::vector<float> samples = Int16ToFloat(decoded->samples);
            hooks.loadSample(hooks.engine, slot, samples.data(),
                             static_cast<std::int32_t>(samples.size()), decoded->sampleRate);
            continue;
        }
        if (hooks.clearSample) {
            hooks.clearSample(hooks.engine, slot);
        }
        if (const auto& sampleText = sampleTexts[slot]; sampleText && sampleText->size > 0) {
            unreadable |= 1U << slot;
        }
    }
    return unreadable;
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

std::uint32_t RestoreSamplerState(const EngineHooks& hooks, const CombinedDocument& document,
                                  std::string_view text) {
    if (const auto on = document.ReadUseSequencerFlag(); on && hooks.setUseSequencer) {
        hooks.setUseSequencer(hooks.engine, *on ? 1 : 0);
    }
    PresetDocument preset;
    if (document.ReadSamplerSection(preset) != ReadResult::Ok) {
        return 0;
    }
    const std::uint32_t unreadable = hooks.loadSample ? SendSamples(hooks, preset, text) : 0;
    if (hooks.setSlotParams) {
        const SlotParamBlock block = PackSlotParams(preset);
        hooks.setSlotParams(hooks.engine, block.data(), static_cast<std::int32_t>(block.size()));
    }
    if (hooks.setRecordInput) {
        hooks.setRecordInput(hooks.engine, preset.rec_input_mode, preset.rec_input_gain,
                             preset.rec_monitor_level);
    }
    return unreadable;
}

}  // namespace kuv
