/*
 * Rewrites the sample fields of a slot's record when its audio changes. `PutTakeInSlot` builds on
 * `ReplaceSlotSample` and then resets the names, the relative bounds and the gain.
 */
#include "document/slot_sample.h"

#include <utility>

#include "document/file_texts.h"
#include "document/identifiers.h"

namespace kuv {
namespace {

constexpr std::int32_t kWholeSamplePm = 1000;

}  // namespace

void ReplaceSlotSample(SlotPreset& slot, Bytes wavBytes, int frames) {
    slot.sample_data = std::move(wavBytes);
    // The id changes together with the bytes, so the old id does not go on to name the new audio.
    slot.sample_id = GenerateId();
    slot.sample_length_smpl = frames;
    slot.sample_start_smpl = 0;
    slot.sample_end_smpl = frames;
    slot.sample_start_offset_smpl = 0;
    slot.sample_end_offset_smpl = 0;
    slot.sample_loop_offset_smpl = 0;
}

void PutTakeInSlot(SlotPreset& slot, Bytes wav, int frames, const std::string& fileName,
                   bool onDisk) {
    ReplaceSlotSample(slot, std::move(wav), frames);
    slot.sample_path.clear();
    slot.source_file_name = onDisk ? fileName : "";
    slot.display_file_name = DisplayNameFromPath(fileName);
    slot.sample_start_pm = 0;
    slot.sample_loop_pm = 0;
    slot.sample_end_pm = kWholeSamplePm;
    slot.sample_gain_db = 0;
}

}  // namespace kuv
