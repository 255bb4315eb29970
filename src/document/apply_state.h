#pragma once

#include <cstdint>
#include <string_view>

#include "document/combined_document.h"
#include "engine/engine_hooks.h"

// Carries a stored document into the engine, with no editor. Any thread but the audio thread.

namespace kuv {

struct AudioEngine;

/// Installs the scenes of the document's sequencer section and, with `compileLivePattern`, also
/// plays the patterns that the section has selected. False when there is no section that can be
/// read: then the engine gets those of a new sequencer document, which the editor shows and saves
/// for such a text, so that nothing of the song before plays; a live pattern only where the
/// engine had one.
bool LoadSequencerFromStateBlob(AudioEngine& engine, const CombinedDocument& document,
                                bool compileLivePattern);

/// Why a restored text gave no sampler settings. Values cross the engine as integers.
enum class SongFault : std::uint32_t {
    None = 0,
    NotASong = 1,          ///< Not JSON, or an object that holds no section.
    NoSamplerSection = 2,  ///< A sequencer section alone.
    NewerVersion = 3,      ///< A sampler section of a version that this one cannot read.
    DamagedSampler = 4,    ///< A sampler section that is not an object.
};

struct RestoredSampler {
    /// Bit k for slot k: its sample text gives no sample that can be played.
    std::uint32_t unreadableSamples = 0;
    SongFault fault = SongFault::None;
};

/// Sends the use-sequencer flag and then the sampler section's samples, slot parameters and
/// recording values; those of a new document when the section cannot be read, which an empty text
/// is not said to be. A slot without a usable sample is left without one, so that nothing of the
/// engine's last document plays, and a hook that is null is skipped. `text` is the document's
/// text.
RestoredSampler RestoreSamplerState(const EngineHooks& hooks, const CombinedDocument& document,
                                    std::string_view text);

}  // namespace kuv
