#pragma once

#include <string>

#include "document/bytes.h"

// Puts a recorded take into the stored document, for a host that saves, restores, deactivates or
// removes the instance while no editor collects its takes. Any thread but the audio thread.

namespace kuv {

struct AudioEngine;

/// With the engine's document mutex held. The slot of the stored document gets the take, as the
/// editor gives it one, and the engine gets that slot's settings, which the take has reset; the
/// engine has installed the take's audio itself. Nothing changes when the document's sampler
/// section cannot be read, or the document comes from a newer version.
void PutTakeInStoredDocument(AudioEngine& engine, int slot, Bytes wav, int frames,
                             const std::string& fileName);

}  // namespace kuv
