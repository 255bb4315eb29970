#pragma once

#include <string>

#include "document/bytes.h"
#include "document/preset_document.h"

// What a slot's record becomes when it gets other audio. The engine is not told.

namespace kuv {

/// Gives the slot a WAV file of `frames` frames and a new sample id, and plays all of it.
void ReplaceSlotSample(SlotPreset& slot, Bytes wavBytes, int frames);

/// Makes a recorded take the slot's sample: `wav` holds its `frames` frames, and `fileName` is the
/// name under which it is kept in the Recordings folder. The slot shows that name, but names the
/// file only when it is `onDisk`. The slot plays all of the take at unity gain; its other settings
/// stay.
void PutTakeInSlot(SlotPreset& slot, Bytes wav, int frames, const std::string& fileName,
                   bool onDisk);

}  // namespace kuv
