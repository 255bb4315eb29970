#include "ui/editor/actions/recorded_takes.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>

#include "document/slot_sample.h"
#include "document/wav.h"
#include "engine/audio_engine.h"
#include "engine/limits.h"
#include "storage/recordings.h"
#include "storage/unwritten_takes.h"
#include "ui/editor/model/slot_samples.h"

namespace kuv::vst3 {
namespace {

/// Guards against a loop: what waits beyond these is collected at the next tick, in order.
constexpr int kMostTakesPerTick = 4 * kSlotCount;

constexpr char kUnwrittenTitle[] = "Recording not saved";
constexpr char kLimitText[] = "Slots are limited to 30 seconds each.";

/// Which take, where it was to go, why it is not there, and what becomes of it.
std::string UnwrittenTakeText(const UnwrittenTake& take) {
    std::string_view reason = take.reason;
    if (reason.ends_with('.')) {
        reason.remove_suffix(1);
    }
    return "The take of slot " + std::to_string(take.slot + 1) + ", \"" + take.fileName +
           "\", could not be written to " + take.folder + ": " + std::string{reason} + ". " +
           (take.inSong ? "It is in the song, and is" : "It is") + " tried again at each save.";
}

}  // namespace

void RecordedTakes::Poll() {
    TellOfUnwrittenTakes();
    const EngineLink& engine = context_.engine;
    EditorDocument& document = context_.document;
    // A take that waits went into its slot before this tick, and a sample that the window has sent
    // to that slot since the last one, as a preset, an undo or a clear does, may have replaced it.
    const std::uint32_t sentMeanwhile = document.TakeSentSampleSlots();
    for (int taken = 0; taken < kMostTakesPerTick; ++taken) {
        const auto slot = static_cast<std::int32_t>(
            engine.CallOr<&EngineHooks::takeRecording>(kNothingAvailable));
        if (slot < 0) {
            break;
        }
        // A take belongs to the song in which it began, which must still be this document's.
        const bool intoSong =
            !document.EngineStateChanged() &&
            engine.CallOr<&EngineHooks::recordingInSong>(true, document.StateGeneration());
        // A save may have kept it already, in Recordings or among the unwritten takes.
        const std::optional<KeptTake> kept = HeldKeptTake();
        const std::int32_t length = engine.Call<&EngineHooks::recordingLength>();
        std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max(length, 0)));
        std::int32_t copied = 0;
        if (length > 0) {
            copied = engine.Call<&EngineHooks::copyRecording>(samples.data(), length);
        }
        // Released whatever its length, or the engine would hold it and take no other.
        engine.Call<&EngineHooks::releaseRecording>();
        if (copied < 1) {
            continue;
        }
        samples.resize(static_cast<std::size_t>(std::min(copied, length)));
        if (!intoSong) {
            if (!kept) {
                KeepInRecordingsOnly(slot, samples);
            }
            continue;
        }
        const std::int32_t capacity = engine.Call<&EngineHooks::recordCapacity>();
        Store(slot, samples, capacity > 0 && copied >= capacity, kept);
        if ((sentMeanwhile & (1U << slot)) != 0) {
            // The slot plays what the document now holds: the take.
            document.SendSlotSample(slot);
        }
    }
    (void)document.TakeSentSampleSlots();
}

std::optional<RecordedTakes::KeptTake> RecordedTakes::HeldKeptTake() const {
    AudioEngine* engine = context_.engine.Engine();
    const TakeRecord* held = engine ? engine->Sampler.Takes().Held() : nullptr;
    if (!held || !held->kept) {
        return std::nullopt;
    }
    return KeptTake{.fileName = held->fileName, .written = held->written};
}

void RecordedTakes::KeepInRecordingsOnly(int slot, const std::vector<std::int16_t>& samples) {
    AudioEngine* engine = context_.engine.Engine();
    if (!engine || slot < 0 || slot >= kSlotCount || samples.empty()) {
        return;
    }
    Bytes wav = EncodeWav16(samples, kRecordingRateHz);
    const std::string wanted = RecordingFileName(slot, clock_());
    NewFileWrite saved = SaveRecording(wanted, wav);
    if (saved.failure.empty()) {
        return;
    }
    // It waits in the engine, as the only copy of its sound, and the next tick tells of it.
    const std::scoped_lock lock{engine->DocumentMutex};
    AddUnwrittenTake(
        *engine, RefusedTake(slot, std::move(wav), wanted, std::move(saved.failure), false, false),
        [](const UnwrittenTake&) { return false; });
}

void RecordedTakes::Store(int slot, const std::vector<std::int16_t>& samples, bool reachedLimit,
                          const std::optional<KeptTake>& kept) {
    if (slot < 0 || slot >= kSlotCount || samples.empty()) {
        return;
    }
    auto& feedback = context_.feedback;
    EditorDocument& document = context_.document;
    Bytes wav = EncodeWav16(samples, kRecordingRateHz);
    std::string fileName;
    bool onDisk = false;
    // A take that cannot be kept on disk yet still goes into the slot, as one that names no file.
    std::optional<UnwrittenTake> unwritten;
    if (kept) {
        // Its file, or its place among the unwritten takes, which the next tick tells of.
        fileName = kept->fileName;
        onDisk = kept->written;
    } else {
        const std::string wanted = RecordingFileName(slot, clock_());
        const NewFileWrite saved = SaveRecording(wanted, wav);
        onDisk = saved.failure.empty();
        fileName = onDisk ? saved.fileName : wanted;
        if (!onDisk) {
            unwritten = RefusedTake(slot, wav, wanted, saved.failure, true, true);
        }
    }

    SlotPreset& record = document.preset.slots[static_cast<std::size_t>(slot)];
    PutTakeInSlot(record, std::move(wav), static_cast<int>(samples.size()), fileName, onDisk);

    document.InvalidateSizeText();
    // A step of its own, even right after a knob was turned.
    document.undo.EndStep();
    document.SyncEngineParameters();
    feedback.Refresh(PanelId::Sampler);
    feedback.Refresh(PanelId::TopBar);
    if (slot == document.SelectedSlot()) {
        feedback.Refresh(DialogId::Waveform);
    }
    feedback.ShowLastChanged("REC SLOT " + std::to_string(slot + 1), record.display_file_name);
    if (unwritten) {
        std::string message = UnwrittenTakeText(*unwritten);
        if (reachedLimit) {
            message.append("\n").append(kLimitText);
        }
        feedback.ShowAlert(kUnwrittenTitle, message);
        if (AudioEngine* engine = context_.engine.Engine()) {
            const std::scoped_lock lock{engine->DocumentMutex};
            // The next save stores this document, unless a restored state has replaced it.
            AddUnwrittenTake(*engine, std::move(*unwritten), [&](const UnwrittenTake& take) {
                return document.EngineStateChanged()
                           ? StoredDocumentHolds(*engine, take)
                           : std::ranges::equal(
                                 document.preset.slots[static_cast<std::size_t>(take.slot)]
                                     .sample_data,
                                 take.wav);
            });
        }
    } else if (reachedLimit) {
        feedback.ShowAlert("Recording stopped", kLimitText);
    }
}

void RecordedTakes::TellOfUnwrittenTakes() {
    AudioEngine* engine = context_.engine.Engine();
    if (!engine) {
        return;
    }
    std::string message;
    for (const UnwrittenTake& take : TakeUntoldUnwrittenTakes(*engine)) {
        message += (message.empty() ? "" : "\n") + UnwrittenTakeText(take);
    }
    if (!message.empty()) {
        context_.feedback.ShowAlert(kUnwrittenTitle, message);
    }
}

}  // namespace kuv::vst3
