#include "ui/editor/actions/recorded_takes.h"

#include <string>

#include "document/slot_sample.h"
#include "document/wav.h"
#include "engine/limits.h"
#include "storage/recordings.h"
#include "ui/editor/model/slot_samples.h"

namespace kuv::vst3 {
namespace {

/// The engine holds at most one finished take at a time, so this only guards against a loop.
constexpr int kMostTakesPerTick = kSlotCount;

}  // namespace

void RecordedTakes::Poll() {
    const EngineLink& engine = context_.engine;
    for (int taken = 0; taken < kMostTakesPerTick; ++taken) {
        const auto slot = static_cast<std::int32_t>(
            engine.CallOr<&EngineHooks::takeRecording>(kNothingAvailable));
        if (slot < 0) {
            return;
        }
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
        const std::int32_t capacity = engine.Call<&EngineHooks::recordCapacity>();
        Store(slot, samples, capacity > 0 && copied >= capacity);
    }
}

void RecordedTakes::Store(int slot, const std::vector<std::int16_t>& samples, bool reachedLimit) {
    if (slot < 0 || slot >= kSlotCount || samples.empty()) {
        return;
    }
    auto& feedback = context_.feedback;
    EditorDocument& document = context_.document;
    Bytes wav = EncodeWav16(samples, kRecordingRateHz);
    const std::string wanted = RecordingFileName(slot, clock_());
    // A take that cannot be kept on disk still goes into the slot, and nobody is told.
    const NewFileWrite saved = SaveRecording(wanted, wav);

    SlotPreset& record = document.preset.slots[static_cast<std::size_t>(slot)];
    PutTakeInSlot(record, std::move(wav), static_cast<int>(samples.size()),
                  saved.failure.empty() ? saved.fileName : wanted);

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
    if (reachedLimit) {
        feedback.ShowAlert("Recording stopped", "Slots are limited to 30 seconds each.");
    }
}

}  // namespace kuv::vst3
