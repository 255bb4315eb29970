#include "storage/unwritten_takes.h"

#include <algorithm>
#include <mutex>

#include "document/utf8.h"
#include "engine/audio_engine.h"
#include "storage/recordings.h"
#include "storage/storage_paths.h"

namespace kuv {
namespace {

/// Some 30 MB of takes at most. Past that the oldest take goes, one that is in a song first,
/// whose sound lives on there.
constexpr std::size_t kMostUnwrittenTakes = 16;

void MakeRoom(std::vector<UnwrittenTake>& takes) {
    if (takes.size() < kMostUnwrittenTakes) {
        return;
    }
    const auto inSong = std::ranges::find_if(takes, &UnwrittenTake::inSong);
    takes.erase(inSong != takes.end() ? inSong : takes.begin());
}

}  // namespace

std::string KeepTakeFile(AudioEngine& engine, int slot, ByteSpan wav, const std::string& fileName,
                         bool inSong, bool told) {
    NewFileWrite saved = SaveRecording(fileName, wav);
    if (saved.failure.empty()) {
        return saved.fileName;
    }
    AddUnwrittenTake(engine, {.slot = slot,
                              .wav = {wav.begin(), wav.end()},
                              .fileName = fileName,
                              .folder = PathToUtf8(RecordingsDirectory()),
                              .reason = std::move(saved.failure),
                              .inSong = inSong,
                              .told = told});
    return {};
}

void AddUnwrittenTake(AudioEngine& engine, UnwrittenTake take) {
    const bool told = take.told;
    MakeRoom(engine.UnwrittenTakes);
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
        take.folder = PathToUtf8(RecordingsDirectory());
        take.reason = std::move(saved.failure);
        return false;
    });
}

std::vector<UnwrittenTake> TakeUntoldUnwrittenTakes(AudioEngine& engine) {
    std::vector<UnwrittenTake> untold;
    if (!engine.UntoldUnwrittenTakes) {
        return untold;
    }
    const std::scoped_lock lock{engine.DocumentMutex};
    for (UnwrittenTake& take : engine.UnwrittenTakes) {
        if (!take.told) {
            take.told = true;
            untold.push_back({.slot = take.slot,
                              .fileName = take.fileName,
                              .folder = take.folder,
                              .reason = take.reason,
                              .inSong = take.inSong});
        }
    }
    engine.UntoldUnwrittenTakes = false;
    return untold;
}

}  // namespace kuv
