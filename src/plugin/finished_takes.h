#pragma once

// Keeps the takes that the engine finished while no editor was there to collect them. Any thread
// but the audio thread; the editor collects takes itself while it is open.

namespace kuv {

struct AudioEngine;

/// What becomes of a finished take.
enum class TakeKeeping {
    /// It goes into the Recordings folder and, where it plays in its slot of the song stored now,
    /// into that slot of the stored document.
    InFolderAndSong,
    /// It goes into the Recordings folder only: the stored document is being replaced.
    InFolderOnly,
};

/// With the engine's document mutex held. Keeps the take that waits, if one does; unless it is
/// only to go into the folder, a take waits for an open editor, which keeps it in its own document.
/// First the takes that the folder did not take before are tried again, editor or not.
void KeepFinishedTake(AudioEngine& engine, TakeKeeping keeping);

}  // namespace kuv
