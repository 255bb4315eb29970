/*
 * Builds initial documents, packs their settings into the engine's parameter block, and compares
 * or shares the samples of two documents slot by slot.
 */
#include "document/preset_document.h"

#include <algorithm>

#include "document/file_texts.h"

namespace kuv {

SlotPreset MakeInitialSlot(int slot) {
    SlotPreset preset;
    // Assigns only the settings part of the slot, so the sample and its names keep the defaults of
    // `SlotPreset`.
    static_cast<SlotParamRecord&>(preset) = InitialSlotParams(slot);
    return preset;
}

std::string SampleName(const SlotPreset& slot) {
    return slot.display_file_name.empty() ? DisplayNameFromPath(slot.source_file_name)
                                          : slot.display_file_name;
}

PresetDocument MakeInitialPreset() {
    PresetDocument preset;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        preset.slots[slot] = MakeInitialSlot(slot);
    }
    return preset;
}

SlotParamBlock PackSlotParams(const PresetDocument& preset) noexcept {
    SlotParamTable table{.mode = preset.mode, .masterOutputDb = preset.master_output_db};
    std::ranges::copy(preset.slots, table.slots.begin());
    return EncodeSlotParamBlock(table);
}

bool SharesAllSamples(const PresetDocument& a, const PresetDocument& b) noexcept {
    return std::ranges::equal(a.slots, b.slots, &SharedBytes::SharesWith, &SlotPreset::sample_data,
                              &SlotPreset::sample_data);
}

void ShareUnchangedSamples(PresetDocument& preset, const PresetDocument& previous) noexcept {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SlotPreset& now = preset.slots[slot];
        const SlotPreset& before = previous.slots[slot];
        // The ids are compared first, so the audio is compared only where they match. The
        // assignment then swaps equal audio for the bytes that `previous` holds: the content stays
        // the same, and the newly read copy is released here.
        if (now.sample_id == before.sample_id && now.sample_data == before.sample_data) {
            now.sample_data = before.sample_data;
        }
    }
}

}  // namespace kuv
