#pragma once

// Keeps the takes that the engine finished before an editor collected them. Any thread but the
// audio thread; an open editor collects takes itself at its ticks.

namespace kuv {

struct AudioEngine;

/// What becomes of a finished take.
enum class TakeKeeping {
    /// It goes into the Recordings folder and, where it plays in its slot of the song stored now,
    /// into that slot of the stored document. An open editor collects it later all the same, into
    /// its own document, but writes no file for it again.
    InFolderAndSong,
    /// It goes into the Recordings folder only: the stored document is being replaced.
    InFolderOnly,
};

/// With the engine's document mutex held. Keeps every take that waits, the oldest first. First the
/// takes that the folder did not take before are tried again.
void KeepFinishedTakes(AudioEngine& engine, TakeKeeping keeping);

}  // namespace kuv
