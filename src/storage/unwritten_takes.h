#pragma once

// Takes whose WAV files the Recordings folder could not take yet: they wait in the engine, and
// each later save, deactivation and removal tries them again. Any thread but the audio thread.

#include <functional>
#include <string>
#include <vector>

#include "document/bytes.h"
#include "engine/unwritten_take.h"

namespace kuv {

struct AudioEngine;

/// Whether the song that the next save stores holds the take's sound as it was recorded, so that
/// the take may leave memory.
using SongHoldsTake = std::function<bool(const UnwrittenTake&)>;

/// A take of `slot` that the Recordings folder refused as `fileName`, for the system's reason
/// `failure`, as it waits among the engine's unwritten takes.
[[nodiscard]] UnwrittenTake RefusedTake(int slot, Bytes wav, std::string fileName,
                                        std::string failure, bool inSong, bool told);

/// With the engine's document mutex held. The stored document's slot holds the take's WAV.
[[nodiscard]] bool StoredDocumentHolds(const AudioEngine& engine, const UnwrittenTake& take);

/// With the engine's document mutex held. Writes a take of a slot to Recordings as `fileName`, or
/// under the next free variant of it (`SaveRecording`). When that fails, the take waits among the
/// engine's unwritten takes, and an editor tells the user unless `told`. `inSong`: the take goes
/// into the song all the same. The name written; empty when none was. While an editor is open,
/// whose document the next save stores, no song counts as holding a waiting take.
std::string KeepTakeFile(AudioEngine& engine, int slot, ByteSpan wav, const std::string& fileName,
                         bool inSong, bool told);

/// With the engine's document mutex held. The take waits among the engine's unwritten takes, and an
/// editor tells the user of it unless it is told already. They are few: when too many wait, the
/// oldest that `songHolds` goes, whose sound lives on in the song. One that is the only copy of its
/// sound stays, however many wait.
void AddUnwrittenTake(AudioEngine& engine, UnwrittenTake take, const SongHoldsTake& songHolds);

/// With the engine's document mutex held. Tries each unwritten take once more; those written leave.
void WriteUnwrittenTakes(AudioEngine& engine);

/// Takes the engine's document mutex. The unwritten takes that nobody has told the user of yet,
/// which from now on count as told.
[[nodiscard]] std::vector<UnwrittenTake> TakeUntoldUnwrittenTakes(AudioEngine& engine);

}  // namespace kuv
