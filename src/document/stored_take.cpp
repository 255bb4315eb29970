/*
 * Reads the stored document, changes one slot and writes the whole back, then hands the sampler
 * settings packed from that same preset. Every check that can refuse comes before the first
 * change, so the blob and the sampler move on together.
 */
#include "document/stored_take.h"

#include <utility>

#include "document/document_rewrite.h"
#include "document/slot_sample.h"
#include "engine/audio_engine.h"

namespace kuv {

void PutTakeInStoredDocument(AudioEngine& engine, int slot, Bytes wav, int frames,
                             const std::string& fileName) {
    if (!IsSlot(slot)) {
        return;
    }
    // Only the take's own sample is encoded; the others go back as the text they were.
    DocumentRewrite document{AsText(engine.DocumentBlob)};
    if (document.HasNewerFormat() || !document.preset) {
        return;
    }
    PresetDocument& preset = *document.preset;
    PutTakeInSlot(preset.slots[static_cast<std::size_t>(slot)], std::move(wav), frames, fileName);
    // Finished in a string of its own before the blob, from which `document` was read, is
    // overwritten.
    const std::string rewritten = document.Write(preset.theme_id, engine.Sequencer.UseSequencer());
    const ByteSpan bytes = AsBytes(rewritten);
    engine.DocumentBlob.assign(bytes.begin(), bytes.end());
    engine.Sampler.SetSlotParams(PackSlotParams(preset));
}

}  // namespace kuv
