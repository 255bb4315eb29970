#include "plugin/finished_takes.h"

#include <chrono>

#include "document/played_settings.h"
#include "document/wav.h"
#include "engine/audio_engine.h"
#include "storage/recordings.h"
#include "storage/unwritten_takes.h"

namespace kuv {

void KeepFinishedTake(AudioEngine& engine, TakeKeeping keeping) {
    WriteUnwrittenTakes(engine);
    bool intoSong = keeping == TakeKeeping::InFolderAndSong;
    if (intoSong && engine.DocumentProvider.context) {
        return;
    }
    const auto take = engine.Sampler.Takes().TakePending();
    if (!take || take->samples.empty() || !IsSlot(take->slot)) {
        return;
    }
    // A take that went into no slot, or began in a song that a restore has replaced since, is kept
    // in Recordings only: the slot plays the restored song's sample.
    intoSong = intoSong && take->inSlot && take->song == engine.StateGeneration;
    Bytes wav = EncodeWav16(take->samples, kRecordingRateHz);
    const std::string wanted = RecordingFileName(take->slot, std::chrono::system_clock::now());
    // A take that cannot be kept on disk yet still goes into the slot, as one that names no file.
    const std::string written = KeepTakeFile(engine, take->slot, wav, wanted, intoSong, false);
    if (intoSong) {
        PutTakeInStoredDocument(engine, take->slot, std::move(wav),
                                static_cast<int>(take->samples.size()),
                                written.empty() ? wanted : written, !written.empty());
    }
}

}  // namespace kuv
