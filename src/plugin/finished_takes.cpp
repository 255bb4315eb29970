#include "plugin/finished_takes.h"

#include <chrono>

#include "document/played_settings.h"
#include "document/wav.h"
#include "engine/audio_engine.h"
#include "storage/recordings.h"
#include "storage/unwritten_takes.h"

namespace kuv {

void KeepFinishedTakes(AudioEngine& engine, TakeKeeping keeping) {
    WriteUnwrittenTakes(engine);
    const bool intoSong = keeping == TakeKeeping::InFolderAndSong;
    // The open editor's document, which its next text holds, gets each of them when it collects
    // it; until then each save puts it into the editor's text again.
    const bool forEditor = intoSong && engine.DocumentProvider.context;
    engine.Sampler.Takes().VisitWaiting([&](TakeRecord& take) {
        if (take.samples.empty() || !IsSlot(take.slot)) {
            return false;
        }
        // A take that went into no slot, or began in a song that a restore has replaced since, is
        // kept in Recordings only: the slot plays the restored song's sample.
        const bool inSong = intoSong && take.inSlot && take.song == engine.StateGeneration;
        Bytes wav = EncodeWav16(take.samples, kRecordingRateHz);
        if (!take.kept) {
            const std::string wanted =
                RecordingFileName(take.slot, std::chrono::system_clock::now());
            // A take that cannot be kept on disk yet still goes into the slot, as one that names
            // no file.
            const std::string written = KeepTakeFile(engine, take.slot, wav, wanted, inSong, false);
            take.kept = true;
            take.written = !written.empty();
            take.fileName = take.written ? written : wanted;
        }
        if (inSong) {
            PutTakeInStoredDocument(engine, take.slot, std::move(wav),
                                    static_cast<int>(take.samples.size()), take.fileName,
                                    take.written);
        }
        return forEditor;
    });
}

}  // namespace kuv
