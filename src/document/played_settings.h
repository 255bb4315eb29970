#pragma once

// Brings the stored document up to what the engine plays, for a host that saves while no editor
// supplies the text. Any thread but the audio thread.

namespace kuv {

struct AudioEngine;

/// With the engine's document mutex held. Writes into the stored document, as the editor writes
/// it, the slot settings and the scene that automation and learned controllers changed since the
/// document was replaced; the scene's pattern also becomes the live one that the state saves. The
/// text stays as it is, byte for byte, when it holds those values already, and also when its
/// sampler section cannot be read or it comes from a newer version.
void TakeUpSettingChanges(AudioEngine& engine);

}  // namespace kuv
