#pragma once

#include <string>

#include "document/bytes.h"

// Brings the stored document up to what the engine plays, for a host that saves, restores,
// deactivates or removes the instance while no editor supplies the text. Any thread but the audio
// thread.

namespace kuv {

struct AudioEngine;

/// With the engine's document mutex held. Writes into the stored document, as the editor writes
/// it, the slot settings that automation and learned controllers changed since the document was
/// replaced, and the scene and the track patterns that launches made current; what they launched
/// also becomes the live pattern that the state saves. The
/// text stays as it is, byte for byte, when it holds those values already, and also when its
/// sampler section cannot be read or it comes from a newer version.
void TakeUpSettingChanges(AudioEngine& engine);

/// With the engine's document mutex held. The slot of the stored document gets a recorded take, as
/// the editor gives it one, and the engine gets that slot's settings, which the take has reset; the
/// other settings that it gets are those that it plays, since the setting changes are taken up
/// first. The engine has installed the take's audio itself. Nothing changes when the document's
/// sampler section cannot be read, or the document comes from a newer version. `fileName` and
/// `onDisk` as for `PutTakeInSlot`.
void PutTakeInStoredDocument(AudioEngine& engine, int slot, Bytes wav, int frames,
                             const std::string& fileName, bool onDisk);

}  // namespace kuv
