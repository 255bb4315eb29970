#include "plugin/finished_takes.h"

#include <chrono>

#include "document/played_settings.h"
#include "document/wav.h"
#include "engine/audio_engine.h"
#include "storage/recordings.h"

namespace kuv {

void KeepFinishedTake(AudioEngine& engine, TakeKeeping keeping) {
    const bool intoSong = keeping == TakeKeeping::InFolderAndSong;
    if (intoSong && engine.DocumentProvider.context) {
        return;
    }
    const auto take = engine.Sampler.Takes().TakePending();
    if (!take || take->samples.empty() || !IsSlot(take->slot)) {
        return;
    }
    Bytes wav = EncodeWav16(take->samples, kRecordingRateHz);
    const std::string wanted = RecordingFileName(take->slot, std::chrono::system_clock::now());
    // A take that cannot be kept on disk still goes into the slot, and nobody is told.
    const NewFileWrite saved = SaveRecording(wanted, wav);
    if (intoSong) {
        PutTakeInStoredDocument(engine, take->slot, std::move(wav),
                                static_cast<int>(take->samples.size()),
                                saved.failure.empty() ? saved.fileName : wanted);
    }
}

}  // namespace kuv
