/*
 * Keeps recorded takes in the engine's memory while their files cannot be written. KeepTakeFile
 * tries the disk first and queues the take on failure; WriteUnwrittenTakes tries the queue again
 * and drops what succeeds. AddUnwrittenTake raises a flag for takes the user has not heard of, and
 * TakeUntoldUnwrittenTakes collects those and lowers it. List and flag are changed under the
 * engine's document mutex, which the last function locks itself and the others expect to be held.
 */
#include "storage/unwritten_takes.h"

#include <algorithm>
#include <mutex>

#include "document/base64.h"
#include "document/sample_text_spans.h"
#include "document/utf8.h"
#include "engine/audio_engine.h"
#include "storage/recordings.h"
#include "storage/storage_paths.h"

namespace kuv {
namespace {

/// Some 30 MB of takes, past which one goes where a song holds its sound.
constexpr std::size_t kMostUnwrittenTakes = 16;

void MakeRoom(std::vector<UnwrittenTake>& takes, const SongHoldsTake& songHolds) {
    if (takes.size() < kMostUnwrittenTakes) {
        return;
    }
    // A restore, an undo or a later take may have taken one out of its song since.
    for (UnwrittenTake& take : takes) {
        // A mark can only be withdrawn here, never set. Takes without one skip `songHolds`, which
        // may have to encode the whole take.
        take.inSong = take.inSong && songHolds(take);
    }
    // Takes are appended at the end, so the first match is the oldest. With 16 waiting and the
    // third and fifth in the song, the third goes. With no match nothing goes, and the list grows
    // past the limit.
    if (const auto held = std::ranges::find_if(takes, &UnwrittenTake::inSong);
        held != takes.end()) {
        takes.erase(held);
    }
}

}  // namespace

UnwrittenTake RefusedTake(int slot, Bytes wav, std::string fileName, std::string failure,
                          bool inSong, bool told) {
    return {.slot = slot,
            .wav = std::move(wav),
            .fileName = std::move(fileName),
            .folder = PathToUtf8(RecordingsDirectory()),
            .reason = std::move(failure),
            .inSong = inSong,
            .told = told};
}

bool StoredDocumentHolds(const AudioEngine& engine, const UnwrittenTake& take) {
    // The slot is used as an index below, so it has to be in range first.
    if (!IsSlot(take.slot)) {
        return false;
    }
    const std::string_view text = AsText(engine.DocumentBlob);
    // Base64 writes 4 characters for each 3 bytes begun: 44 bytes give (44 + 2) / 3 * 4 = 60.
    const auto sample = FindSampleTexts(text)[static_cast<std::size_t>(take.slot)];
    // The length of its base64 first, which tells most samples apart without encoding the take.
    return sample && sample->size == (take.wav.size() + 2) / 3 * 4 &&
           sample->In(text) == Base64Encode(take.wav);
}

std::string KeepTakeFile(AudioEngine& engine, int slot, ByteSpan wav, const std::string& fileName,
                         bool inSong, bool told) {
    NewFileWrite saved = SaveRecording(fileName, wav);
    if (saved.failure.empty()) {
        return saved.fileName;
    }
    // The stored document may lag behind an open editor's, so it proves nothing then. The test
    // below answers false, and a full list loses no take.
    const bool editorOpen = engine.DocumentProvider.context != nullptr;
    AddUnwrittenTake(engine,
                     RefusedTake(slot, {wav.begin(), wav.end()}, fileName, std::move(saved.failure),
                                 inSong, told),
                     [&engine, editorOpen](const UnwrittenTake& take) {
                         return !editorOpen && StoredDocumentHolds(engine, take);
                     });
    return {};
}

void AddUnwrittenTake(AudioEngine& engine, UnwrittenTake take, const SongHoldsTake& songHolds) {
    // Read before the take is moved into the list.
    const bool told = take.told;
    MakeRoom(engine.UnwrittenTakes, songHolds);
    engine.UnwrittenTakes.push_back(std::move(take));
    if (!told) {
        engine.UntoldUnwrittenTakes = true;
    }
}

void WriteUnwrittenTakes(AudioEngine& engine) {
    std::erase_if(engine.UnwrittenTakes, [](UnwrittenTake& take) {
        NewFileWrite saved = SaveRecording(take.fileName, take.wav);
        if (saved.failure.empty()) {
            return true;
        }
        // A take that fails again carries the folder and reason of the latest attempt. `told`
        // stays as it was, so the user is not told twice.
        take.folder = PathToUtf8(RecordingsDirectory());
        take.reason = std::move(saved.failure);
        return false;
    });
}

std::vector<UnwrittenTake> TakeUntoldUnwrittenTakes(AudioEngine& engine) {
    std::vector<UnwrittenTake> untold;
    // Looked at ahead of the lock, so a call with nothing to tell does not wait for the mutex. A
    // flag raised just afterwards stays up for the next call.
    if (!engine.UntoldUnwrittenTakes) {
        return untold;
    }
    const std::scoped_lock lock{engine.DocumentMutex};
    for (UnwrittenTake& take : engine.UnwrittenTakes) {
        if (!take.told) {
            take.told = true;
            // The sound is left out of the copy because it can be large; the `wav` of a returned
            // take is empty.
            untold.push_back({.slot = take.slot,
                              .fileName = take.fileName,
                              .folder = take.folder,
                              .reason = take.reason,
                              .inSong = take.inSong});
        }
    }
    // Lowered while the mutex is still held, so no take can be added between the loop and this
    // line and go untold.
    engine.UntoldUnwrittenTakes = false;
    return untold;
}

}  // namespace kuv
