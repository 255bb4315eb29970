#include "document/apply_state.h"

#include <optional>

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
    std::uint32_t playable = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const auto decoded = DecodeEmbeddedWav(preset.slots[slot].sample_data)) {
            const std::vector<float> samples = Int16ToFloat(decoded->samples);
            hooks.loadSample(hooks.engine, slot, samples.data(),
                             static_cast<std::int32_t>(samples.size()), decoded->sampleRate);
            playable |= 1U << slot;
        } else if (hooks.clearSample) {
            hooks.clearSample(hooks.engine, slot);
        }
    }
    return UnreadableSampleSlots(text, playable);
}

SongFault FaultOf(const CombinedDocument& document, std::optional<ReadResult> read,
                  std::string_view text) {
    if (text.empty()) {
        return SongFault::None;  // What a new instance saves.
    }
    if (document.DetectDocumentKind() == DocumentKind::Invalid) {
        return SongFault::NotASong;
    }
    if (!read) {
        return SongFault::NoSamplerSection;
    }
    return *read == ReadResult::UnsupportedVersion ? SongFault::NewerVersion
                                                   : SongFault::DamagedSampler;
}

}  // namespace

bool LoadSequencerFromStateBlob(AudioEngine& engine, const CombinedDocument& document,
                                bool compileLivePattern) {
    SequencerDocument sequencer;
    const bool read = document.ReadSequencerSection(sequencer) == ReadResult::Ok;
    if (!read) {
        sequencer = MakeDefaultSequencerDocument();
        // The song before may have left a live pattern, which goes; but none is made where there
        // was none, so that a state saved without one comes back without one.
        compileLivePattern =
            compileLivePattern && !engine.Sequencer.CopyLivePatternRecord().empty();
    }
    ApplyPatternRecords(engine, CompileDocument(sequencer));
    if (compileLivePattern) {
        engine.Sequencer.SetLivePatternRecord(CompileLiveRecord(sequencer));
    }
    return read;
}

RestoredSampler RestoreSamplerState(const EngineHooks& hooks, const CombinedDocument& document,
                                    std::string_view text) {
    if (const auto on = document.ReadUseSequencerFlag(); on && hooks.setUseSequencer) {
        hooks.setUseSequencer(hooks.engine, *on ? 1 : 0);
    }
    RestoredSampler restored;
    PresetDocument preset;
    if (const auto read = document.ReadSamplerSection(preset); read != ReadResult::Ok) {
        // As a copy restored from the next save plays it, whether that holds the text as it came
        // or the editor's text for it, which holds a new document. No sample of it is counted.
        restored.fault = FaultOf(document, read, text);
        preset = MakeInitialPreset();
        text = {};
    }
    if (hooks.loadSample) {
        restored.unreadableSamples = SendSamples(hooks, preset, text);
    }
    if (hooks.setSlotParams) {
        const SlotParamBlock block = PackSlotParams(preset);
        hooks.setSlotParams(hooks.engine, block.data(), static_cast<std::int32_t>(block.size()));
    }
    if (hooks.setRecordInput) {
        hooks.setRecordInput(hooks.engine, preset.rec_input_mode, preset.rec_input_gain,
                             preset.rec_monitor_level);
    }
    return restored;
}

}  // namespace kuv
