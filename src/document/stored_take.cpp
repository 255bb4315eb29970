#include "document/stored_take.h"

#include <utility>

#include "document/combined_document.h"
#include "document/slot_sample.h"
#include "engine/audio_engine.h"

namespace kuv {

void PutTakeInStoredDocument(AudioEngine& engine, int slot, Bytes wav, int frames,
                             const std::string& fileName) {
    if (!IsSlot(slot)) {
        return;
    }
    const CombinedDocument document{AsText(engine.DocumentBlob)};
    PresetDocument preset;
    if (document.HasNewerFormat() || document.ReadSamplerSection(preset) != ReadResult::Ok) {
        return;
    }
    SequencerDocument sequencer;
    const bool hasSequencer = document.ReadSequencerSection(sequencer) == ReadResult::Ok;
    PutTakeInSlot(preset.slots[static_cast<std::size_t>(slot)], std::move(wav), frames, fileName);
    const std::string rewritten =
        BuildDocumentJson(preset, preset.theme_id, hasSequencer ? &sequencer : nullptr,
                          hasSequencer ? std::nullopt : document.ExtractSequencerSection(),
                          engine.Sequencer.UseSequencer());
    engine.DocumentBlob.assign(rewritten.begin(), rewritten.end());
    engine.Sampler.SetSlotParams(PackSlotParams(preset));
}

}  // namespace kuv
