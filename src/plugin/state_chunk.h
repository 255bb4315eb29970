#pragma once

#include <optional>

#include "document/bytes.h"

// The chunk in which the host's project keeps an instance: the document text, the sequencer's own
// state and the editor's size. Any thread but the audio thread.

namespace kuv {

struct AudioEngine;

/// The document is the open editor's, or else the one last stored with the settings that
/// automation and learned controllers changed since; byte for byte when they changed none.
[[nodiscard]] Bytes WriteProcessorState(AudioEngine& engine);

/// The takes that the engine finished and no editor has collected go into the Recordings folder
/// and, where they belong to the stored song, into the stored document, as when the host
/// deactivates or removes the instance. An open editor collects them into its own document too.
void KeepTakeForSong(AudioEngine& engine);

/// Changes nothing unless the chunk holds at least a whole document text. Of what follows that
/// text, whatever is missing or malformed keeps its present value.
void ReadProcessorState(AudioEngine& engine, ByteSpan chunk);

/// The document text at the chunk's start; nothing unless the chunk holds a whole one.
[[nodiscard]] std::optional<ByteSpan> ReadDocumentText(ByteSpan chunk) noexcept;

}  // namespace kuv
