/*
 * Keeps the editor's preset and sequencer documents in step with the engine, in both directions.
 * `ApplyEngineState` rebuilds them from the stored text and notes the state generation and the
 * sequencer's song; with an engine present, later sends carry or are checked against one of the
 * two, so that edits of an older state do not land on a newer one. Callers edit in place and then
 * run a step: `SyncEngineParameters` for slot values, `NotifyDocumentChanged` for the sequencer,
 * both of which end in an undo step. Undo and redo put back a snapshot and go through the same
 * sending steps. A sequencer section that cannot be read stays as text while `sequencerReady` is
 * false.
 */
#include "ui/editor/model/editor_document.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "document/combined_document.h"
#include "document/file_texts.h"
#include "document/json.h"
#include "document/played_settings.h"
#include "document/preset_json.h"
#include "document/sequencer_reader.h"
#include "document/wav.h"
#include "engine/audio_engine.h"
#include "engine/sample_buffers.h"
#include "engine/sequencer/pattern_record.h"
#include "engine/sequencer/scene_launch.h"

namespace kuv::vst3 {
namespace {

/// A new preset, as read from a file that says nothing.
PresetDocument EmptyPreset() {
    PresetDocument preset;
    // Should the parse fail, the default-constructed preset is returned as it is.
    if (const auto json = ParseJsonObject(R"({"slots": []})")) {
        (void)PresetFromJson(*json, preset);
    }
    return preset;
}

/// A save on another thread may lengthen the text between asking for its size and copying it. The
/// copy has room to spare; one that fills it all may be cut short, and is made again with more.
std::vector<std::uint8_t> CopyStoredDocument(const EngineLink& engine) {
    constexpr int kAttempts = 8;
    constexpr std::size_t kLeastSpare = 64;
    // Doubles from 64 to 8192 over the eight attempts, which matters for short texts; for long
    // ones an eighth of the size is the larger share.
    std::size_t spare = kLeastSpare;
    for (int attempt = 0; attempt < kAttempts; ++attempt, spare *= 2) {
        const auto size = engine.Call<&EngineHooks::stateBlobSize>();
        if (size == 0 || !engine.Has<&EngineHooks::copyStateBlob>()) {
            return {};
        }
        // A text of 4000 bytes gets 4000 + max(64, 500) = 4500 bytes of room.
        const std::size_t room = std::size_t{size} + std::max<std::size_t>(spare, size / 8);
        // The hook takes its capacity as a signed 32-bit number, so a larger room could not be
        // passed on.
        if (room >= static_cast<std::size_t>(INT32_MAX)) {
            return {};
        }
        std::vector<std::uint8_t> bytes(room);
        const auto copied = engine.Call<&EngineHooks::copyStateBlob>(
            bytes.data(), static_cast<std::int32_t>(bytes.size()));
        // Only a copy that leaves at least one byte unused is known to be whole: of 4500 bytes of
        // room, 4499 pass and 4500 lead to another attempt. A negative count passes too and
        // becomes an empty result.
        if (copied < static_cast<std::int32_t>(room)) {
            bytes.resize(static_cast<std::size_t>(std::max(copied, 0)));
            return bytes;
        }
    }
    // Empty, which `ApplyEngineState` takes as no stored document, rather than a text that may be
    // cut short.
    return {};
}

}  // namespace

// The link is held by reference and must outlive this object. `nowMs` must be callable, since
// every undo step calls it. The documents hold their initial values until `ApplyEngineState` runs.
EditorDocument::EditorDocument(EngineLink& engine, std::function<double()> nowMs)
    : engine_{engine}, nowMs_{std::move(nowMs)} {}

// The public field may hold any number; clamped, it can index the preset's slots, as
// `CurrentSlotRecord` does.
int EditorDocument::SelectedSlot() const noexcept {
    return std::clamp(selectedSlot, 0, kSlotCount - 1);
}

SlotPreset& EditorDocument::CurrentSlotRecord() noexcept {
    return preset.slots[static_cast<std::size_t>(SelectedSlot())];
}

double EditorDocument::DesignHeight() const noexcept {
    return useSequencer ? kHeightWithSequencer : kHeightWithoutSequencer;
}

int EditorDocument::CurrentSceneIndex() const noexcept {
    const auto scenes = static_cast<int>(sequencer.chordPresets.size());
    // Without scenes the upper bound below would be -1, under the lower one, which `std::clamp`
    // does not allow.
    if (!sequencerReady || scenes == 0) {
        return 0;
    }
    // With eight chord presets a stored index of 12 gives 7; a missing one gives 0.
    return std::clamp(sequencer.currentSceneIndex.value_or(0), 0, scenes - 1);
}

void EditorDocument::ColourTracks() {
    for (auto& track : sequencer.tracks) {
        track.accentColor = static_cast<int>(sharedTrackColor);
    }
}

void EditorDocument::ResetSequencerDocument() {
    sequencer = MakeDefaultSequencerDocument(kMaxTracks);
    selection = PatternSelection{};
    sequencerReady = true;
}

// Changes only the editor's copies; nothing is sent to the engine.
void EditorDocument::ResetDocument() {
    preset = EmptyPreset();
    runState = PatternSnapshot{};
    ResetSequencerDocument();
    ColourTracks();
    // Otherwise the next combined document would still be given the previous sequencer section.
    pendingSequencerText.reset();
    useSequencer = false;
    InvalidateSizeText();
}

// Has three outcomes. No text gives the default sequencer, ready. Text that does not read leaves
// `sequencer` and `selection` as they were, not ready, and the text is kept for the next save.
// Text that reads replaces both, ready.
void EditorDocument::ApplyPendingSequencerText() {
    sequencerReady = false;
    if (!pendingSequencerText) {
        ResetSequencerDocument();
        ColourTracks();
        return;
    }
    SequencerDocument read;
    if (SequencerDocumentFromText(*pendingSequencerText, read) != ReadResult::Ok) {
        return;
    }
    sequencer = std::move(read);
    selection = PatternSelection{};
    if (sequencer.currentTrackPatternIndices) {
        const auto& indices = *sequencer.currentTrackPatternIndices;
        // Indices past the last track are ignored, and tracks without one keep the default
        // selection. Clamping keeps a stored number from selecting a pattern that does not exist.
        for (std::size_t k = 0; k < std::min<std::size_t>(kMaxTracks, indices.size()); ++k) {
            selection.patternIndex[k] = kPatternIndexRange.Clamp(indices[k]);
        }
    }
    sequencerReady = true;
    ColourTracks();
}

// Without the hook there is nothing to compare, and the answer is false.
bool EditorDocument::EngineStateChanged() const {
    return engine_.Has<&EngineHooks::stateGeneration>() &&
           engine_.Call<&EngineHooks::stateGeneration>() != stateGeneration_;
}

bool EditorDocument::EngineStateHandedOver() const {
    const AudioEngine* engine = engine_.Engine();
    return !engine || engine->Sampler.SongSent() >= engine->StateGeneration.load();
}

std::string EditorDocument::ApplyEngineState() {
    // Comes first, so that whatever is missing or unreadable below leaves an empty preset and no
    // old text.
    ResetDocument();
    std::vector<std::uint8_t> stored;
    if (auto* engine = engine_.Engine()) {
        // The text with its generation and its sequencer's song, which a restore moves with it in
        // one hold of the mutex: nothing compiled from one song's text names another's.
        const std::scoped_lock lock{engine->DocumentMutex};
        // What automation and learned controllers changed meanwhile, which the parameter reports
        // may no longer hold: the host may have restarted the engine since.
        TakeUpSettingChanges(*engine);
        stateGeneration_ = engine->StateGeneration.load();
        sequencerSong_ = engine->Sequencer.Song();
        stored = engine->DocumentBlob;
    } else {
        stateGeneration_ = engine_.Call<&EngineHooks::stateGeneration>();
        stored = CopyStoredDocument(engine_);
    }
    const bool loaded = !stored.empty();
    std::string themeId;
    if (loaded) {
        // Only a view into `stored`, which therefore has to stay alive and unchanged while
        // sections are read.
        const CombinedDocument document{
            std::string_view{reinterpret_cast<const char*>(stored.data()), stored.size()}};
        // Read into a separate document, so that a failed read leaves the empty preset untouched.
        PresetDocument read;
        if (document.ReadSamplerSection(read) == ReadResult::Ok) {
            preset = std::move(read);
            themeId = preset.theme_id;
        }
        // Taken whether or not the sampler section was read; the two sections fail independently.
        pendingSequencerText = document.ExtractSequencerSection();
    }
    ApplyPendingSequencerText();
    if (auto* engine = engine_.Engine()) {
        if (loaded) {
            // The engine's own switch counts here, not one read from the text.
            useSequencer = engine->Sequencer.UseSequencer();
        } else {
            useSequencer = false;
            // `DocumentMutex` is already released here; the send takes `HandOverMutex`.
            SendUseSequencer();
        }
        if (sequencerReady) {
            RebuildRunState();
        } else {
            // With no readable document to compile, the run state comes from what the engine
            // plays. A record that does not decode leaves the empty snapshot from `ResetDocument`.
            const auto record = engine->Sequencer.CopyLivePatternRecord();
            if (auto decoded = DecodePatternRecord(record)) {
                runState = *decoded;
            }
        }
    }
    InvalidateSizeText();
    // The host restored these values itself; the user's next edit is reported alone.
    SendChangedSlotParams(true);
    return themeId;
}

void EditorDocument::RebuildRunState() {
    if (sequencerReady) {
        runState = CompilePatternSnapshot(sequencer, selection, kMaxTracks);
    }
}

void EditorDocument::PushSequencerToEngine() {
    // A restore on another thread may have replaced the song that these documents hold; the
    // sequencer then takes nothing of them.
    auto* engine = engine_.Engine();
    if (engine && sequencerReady) {
        ApplyPatternRecords(*engine, CompileDocument(sequencer), sequencerSong_);
    }
    // Encodes `runState` as it stands, so `RebuildRunState` has to run first, or the engine gets
    // the pattern from before the edit.
    const auto record = EncodePatternRecord(runState);
    ++sequencerPushes_;
    if (engine) {
        engine->Sequencer.SetLivePatternRecord(record, sequencerSong_);
    } else {
        engine_.Call<&EngineHooks::setLivePattern>(record.data(),
                                                   static_cast<std::uint32_t>(record.size()));
    }
}

// The order matters: the push encodes what the rebuild compiled. While the sequencer is not ready,
// not even an undo step is recorded.
void EditorDocument::NotifyDocumentChanged() {
    if (!sequencerReady) {
        return;
    }
    RebuildRunState();
    PushSequencerToEngine();
    PushUndoSnapshot();
}

template <typename Send>
void EditorDocument::SendToThisState(Send&& send) {
    // A send that is withheld is dropped, not queued. `send` runs before this returns, so callers
    // may capture locals by reference.
    AudioEngine* engine = engine_.Engine();
    if (!engine) {
        send();
        return;
    }
    const std::scoped_lock lock{engine->HandOverMutex};
    if (engine->StateGeneration.load() == stateGeneration_) {
        send();
    }
}

void EditorDocument::SyncEngineParameters() {
    if (engine_.Has<&EngineHooks::setSlotParams>()) {
        // Packed before the hand-over mutex is taken, which keeps the time under the lock short.
        const auto block = PackSlotParams(preset);
        SendToThisState([&] {
            engine_.Call<&EngineHooks::setSlotParams>(block.data(),
                                                      static_cast<std::int32_t>(block.size()));
        });
    }
    // Reported all the same: the host hears of an edit, which it may send back to the song that
    // it has restored.
    SendChangedSlotParams(false);
    PushUndoSnapshot();
}

void EditorDocument::SendChangedSlotParams(bool force) {
    struct Change {
        int slot;
        SlotTarget target;
        std::int32_t value;
    };
    std::vector<Change> changes;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const auto target : kSlotTargets) {
            // Scene targets are neither compared nor reported, and their cache entries keep the
            // initial 0.
            if (IsSceneTarget(target)) {
                continue;
            }
            const auto value = GetSlotParam(preset.slots[static_cast<std::size_t>(slot)], target);
            auto& reported = reportedValues_[static_cast<std::size_t>(slot)]
                                            [static_cast<std::size_t>(ToIndex(target))];
            if (value != reported) {
                // The cache takes the value even if nothing is reported below. After a bulk change
                // of three values, which goes unreported, a single edit thus counts as one change
                // and not as four.
                reported = value;
                changes.push_back({slot, target, value});
            }
        }
    }
    constexpr std::size_t kMostReported = 2;  // More is a bulk change, which the state carries.
    if (force || !engine_.Has<&EngineHooks::reportSlotParam>() || changes.size() > kMostReported) {
        return;
    }
    for (const auto& change : changes) {
        engine_.Call<&EngineHooks::reportSlotParam>(change.slot, ToIndex(change.target),
                                                    change.value);
    }
}

bool EditorDocument::SendSlotSample(int slot) {
    if (!engine_.HasEngine() || slot < 0 || slot >= kSlotCount) {
        return false;
    }
    // Marked before decoding, so that clearing a slot counts as a send too. Slot 3 sets the bit
    // with the value 8.
    sentSampleSlots_ |= 1U << slot;
    const auto decoded =
        DecodeEmbeddedWav(preset.slots[static_cast<std::size_t>(slot)].sample_data);
    if (!decoded) {
        SendToThisState([&] { engine_.Call<&EngineHooks::clearSample>(slot); });
        return false;
    }
    // Decoding and conversion happen outside the lock; only the hand-over itself runs under it.
    const auto samples = Int16ToFloat(decoded->samples);
    SendToThisState([&] {
        engine_.Call<&EngineHooks::loadSample>(slot, samples.data(),
                                               static_cast<std::int32_t>(samples.size()),
                                               static_cast<double>(decoded->sampleRate));
    });
    return true;
}

std::uint32_t EditorDocument::SendAllSlotSamples() {
    std::uint32_t sent = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slots without a sample are visited as well, so that the engine's are cleared. Samples in
        // slots 0 and 2 alone give 1 + 4 = 5.
        sent |= SendSlotSample(slot) ? 1U << slot : 0U;
    }
    return sent;
}

void EditorDocument::SendRecordInput() {
    SendToThisState([this] {
        engine_.Call<&EngineHooks::setRecordInput>(preset.rec_input_mode, preset.rec_input_gain,
                                                   preset.rec_monitor_level);
    });
}

void EditorDocument::SendUseSequencer() {
    SendToThisState([this] { engine_.Call<&EngineHooks::setUseSequencer>(useSequencer ? 1 : 0); });
}

// Leaves out `runState`, which is compiled again from the selection, and `useSequencer`, which
// undo and redo therefore do not change.
UndoSnapshot EditorDocument::TakeSnapshot() const {
    return {preset, sequencer, pendingSequencerText, selection, sequencerReady};
}

void EditorDocument::PushUndoSnapshot() {
    undo.Push(TakeSnapshot(), nowMs_());
}

void EditorDocument::ResetUndoHistory() {
    undo.Reset(TakeSnapshot());
}

void EditorDocument::RestoreSnapshot(UndoSnapshot snapshot) {
    // `SyncEngineParameters` below ends in `PushUndoSnapshot`, which must not record the restored
    // state as a new edit.
    const UndoSuppressGuard quiet{undo};
    // Compared before the preset is overwritten. Sending samples decodes every slot's WAV data, so
    // a step that only moved a knob skips it.
    const bool samplesChanged = !SharesAllSamples(snapshot.preset, preset);
    preset = std::move(snapshot.preset);
    sequencer = std::move(snapshot.sequencer);
    pendingSequencerText = std::move(snapshot.pendingSequencerText);
    selection = snapshot.patternSelection;
    sequencerReady = snapshot.sequencerLive;
    InvalidateSizeText();
    if (samplesChanged) {
        SendAllSlotSamples();
    }
    SyncEngineParameters();
    SendRecordInput();
    // If the restored sequencer is not ready there is nothing to compile, and the engine's live
    // pattern stays as it is.
    if (sequencerReady) {
        RebuildRunState();
        PushSequencerToEngine();
    }
}

bool EditorDocument::Undo() {
    auto snapshot = undo.Undo(preset);
    if (!snapshot) {
        return false;
    }
    RestoreSnapshot(std::move(*snapshot));
    return true;
}

bool EditorDocument::Redo() {
    auto snapshot = undo.Redo(preset);
    if (!snapshot) {
        return false;
    }
    RestoreSnapshot(std::move(*snapshot));
    return true;
}

std::string EditorDocument::BuildDocumentJson(const std::string& themeId) const {
    // A sequencer that is not ready goes in as null, so that its stale contents are not written;
    // the kept text is passed in both cases.
    return kuv::BuildDocumentJson(preset, themeId, sequencerReady ? &sequencer : nullptr,
                                  pendingSequencerText, useSequencer);
}

std::string EditorDocument::TextSource::BuildDocumentJson(const std::string& themeId) const {
    return kuv::BuildDocumentJson(preset, themeId, sequencer ? &*sequencer : nullptr,
                                  pendingSequencerText, useSequencer);
}

EditorDocument::TextSource EditorDocument::CopyTextSource() const {
    return {.preset = preset,
            .sequencer = sequencerReady ? std::optional{sequencer} : std::nullopt,
            .pendingSequencerText = pendingSequencerText,
            .useSequencer = useSequencer};
}

bool EditorDocument::BuildsAsTheseDo(const TextSource& source) const {
    // A ready sequencer needs an equal one in `source`, and one that is not ready needs none
    // there. The theme id is not compared, as it is an argument of the build and not part of the
    // source.
    const bool sameSequencer =
        sequencerReady ? source.sequencer && *source.sequencer == sequencer : !source.sequencer;
    return sameSequencer && source.useSequencer == useSequencer &&
           source.pendingSequencerText == pendingSequencerText && source.preset == preset;
}

const std::string& EditorDocument::DocumentSizeText() {
    if (!sizeText_) {
        PresetDocument withoutSamples = preset;
        std::uint64_t bytes = 0;
        for (auto& slot : withoutSamples.slots) {
            // The stored document holds each sample as base64: four characters for three bytes.
            bytes += 4 * ((slot.sample_data.size() + 2) / 3);
            // Emptied in the copy, so that the text measured below does not count the samples a
            // second time.
            slot.sample_data = {};
        }
        bytes += PresetToText(withoutSamples).size();
        // The sequencer counts with its last stored text, so edits to the live one do not change
        // the figure.
        bytes += pendingSequencerText ? pendingSequencerText->size() : 0;
        sizeText_ = FormatDecimalByteSize(bytes);
    }
    return *sizeText_;
}

}  // namespace kuv::vst3
