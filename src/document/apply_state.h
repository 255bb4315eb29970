#pragma once

#include <cstdint>
#include <string_view>

#include "document/combined_document.h"
#include "engine/engine_hooks.h"

// Carries a stored document into the engine, with no editor. Any thread but the audio thread.

namespace kuv {

struct AudioEngine;

/// Installs the scenes of the document's sequencer section and, with `compileLivePattern`, also
/// plays the patterns that the section has selected. False, and the engine is as it was, when
/// there is no section that can be read.
bool LoadSequencerFromStateBlob(AudioEngine& engine, const CombinedDocument& document,
                                bool compileLivePattern);

/// Sends the use-sequencer flag and then, if the sampler section can be read, its samples, slot
/// parameters and recording values. A slot without a usable sample is left without one, so that
/// nothing of the engine's last document plays, and a hook that is null is skipped. `text` is
/// the document's text. Returns the slots, bit k for slot k, whose sample text gives no sample
/// that can be played.
std::uint32_t RestoreSamplerState(const EngineHooks& hooks, const CombinedDocument& document,
                                  std::string_view text);

}  // namespace kuv
