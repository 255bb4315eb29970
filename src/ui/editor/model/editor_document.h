#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "document/compile.h"
#include "document/preset_document.h"
#include "document/sequencer_document.h"
#include "document/undo_history.h"
#include "engine/limits.h"
#include "engine/sequencer/pattern_snapshot.h"
#include "engine/slot_target.h"
#include "ui/editor/model/engine_link.h"

namespace kuv::vst3 {

/// The editor's own copies of the two documents, what plays now, and the undo history, together
/// with the steps that hand them to the engine. The editor is their only writer. Nothing here
/// refreshes a view: callers refresh what they changed. User-interface thread only.
class EditorDocument {
public:
    /// Accent colour that every sequencer track takes, 0xRRGGBB.
    static constexpr std::uint32_t kDefaultTrackColor = 0x5394A7;
    /// Design height of the window with and without the sequencer.
    static constexpr double kDesignWidth = 1024.0;
    static constexpr double kHeightWithSequencer = 754.0;
    static constexpr double kHeightWithoutSequencer = 335.0;

    /// `nowMs` is the steady clock that the undo history merges by.
    EditorDocument(EngineLink& engine, std::function<double()> nowMs);

    // The documents. Edit them in place, then call the matching sync step below.
    PresetDocument preset = MakeInitialPreset();
    SequencerDocument sequencer = MakeDefaultSequencerDocument();
    /// Which pattern each track plays and which scene's chord is in use.
    PatternSelection selection;
    /// What `selection` compiles to; the engine's live pattern after a push.
    PatternSnapshot runState;
    /// `sequencer` holds a document that was read or newly made; sequencer edits wait for it.
    bool sequencerReady = false;
    /// The last stored sequencer section, as text, so that one this version cannot read survives.
    std::optional<std::string> pendingSequencerText;
    /// The sequencer is switched on, and the window is 754 design pixels high.
    bool useSequencer = true;
    int selectedSlot = 0;   ///< Read it through `SelectedSlot`.
    int selectedTrack = 0;  ///< The track that the sequencer panel edits.
    std::uint32_t sharedTrackColor = kDefaultTrackColor;
    UndoHistory undo;

    [[nodiscard]] int SelectedSlot() const noexcept;
    [[nodiscard]] SlotPreset& CurrentSlotRecord() noexcept;
    [[nodiscard]] double DesignHeight() const noexcept;
    /// The current scene clamped to the chord presets; 0 when not ready or without scenes.
    [[nodiscard]] int CurrentSceneIndex() const noexcept;

    // Rebuilding from the engine's stored document.

    /// Rebuilds both documents from the text that the engine stores, and takes its generation.
    /// The slot values read count as reported, since they came from the host. Returns the preset's
    /// theme id, which the caller may follow; empty when none was read.
    std::string ApplyEngineState();
    /// True when the engine's state generation differs from the one last applied.
    [[nodiscard]] bool EngineStateChanged() const;
    /// True once the engine has every sample and setting of the state that it restored last, so
    /// that what the documents send after they follow it comes after the restore's own.
    [[nodiscard]] bool EngineStateHandedOver() const;
    /// The engine's state generation that the documents were last rebuilt from.
    [[nodiscard]] std::uint64_t StateGeneration() const noexcept { return stateGeneration_; }
    /// The sequencer's song, as `SequencerCore::Song` counts them, that the documents belong to;
    /// the scenes, live patterns and launches compiled from them name it.
    [[nodiscard]] std::uint64_t SequencerSong() const noexcept { return sequencerSong_; }
    void ApplyPendingSequencerText();
    /// An empty preset, the default sequencer, the sequencer switched off.
    void ResetDocument();
    /// The default six-track sequencer with nothing selected; ready.
    void ResetSequencerDocument();

    // Handing changes to the engine.

    /// Compiles `selection` into `runState`; only when ready.
    void RebuildRunState();
    /// Installs the scenes and the live pattern in the engine; only when ready.
    void PushSequencerToEngine();
    /// How often the documents have installed the scenes and the live pattern. Any thread.
    [[nodiscard]] std::uint64_t SequencerPushes() const noexcept { return sequencerPushes_; }
    /// The three steps after every sequencer edit: rebuild, push, undo step. Only when ready.
    void NotifyDocumentChanged();
    /// Sends the slot parameter block, reports one or two changed values to the host, and records
    /// an undo step.
    void SyncEngineParameters();
    /// Brings the cache of reported values up to date and reports one or two changes; with
    /// `force`, or without the report hook, reports nothing.
    void SendChangedSlotParams(bool force);
    /// Sends a slot's embedded sample, or leaves the engine's slot without one when it has none
    /// or it does not decode, so that nothing that the slot held before plays. True when the slot
    /// has a sample now.
    bool SendSlotSample(int slot);
    /// Bit k for slot k: it has a sample now.
    std::uint32_t SendAllSlotSamples();
    /// Bit k for slot k: `SendSlotSample` ran for it since the previous call.
    [[nodiscard]] std::uint32_t TakeSentSampleSlots() noexcept {
        return std::exchange(sentSampleSlots_, 0U);
    }
    void SendRecordInput();
    /// Tells the engine the use-sequencer switch.
    void SendUseSequencer();

    // The undo history.

    void PushUndoSnapshot();
    void ResetUndoHistory();
    /// Each returns false at its end of the history. On success the documents are those of the
    /// step and the engine has them; the caller refreshes every view.
    bool Undo();
    bool Redo();
    [[nodiscard]] std::uint64_t UndoHistoryBytes() const { return undo.UndoHistoryBytes(); }

    // The stored document.

    /// What the combined document is built from, copied, so that another thread can build it while
    /// the documents change; as cheap to copy as an undo step, since the samples are shared.
    struct TextSource {
        PresetDocument preset;
        /// Nothing while the sequencer document is not ready.
        std::optional<SequencerDocument> sequencer;
        std::optional<std::string> pendingSequencerText;
        bool useSequencer = true;

        /// As `EditorDocument::BuildDocumentJson`. Any thread.
        [[nodiscard]] std::string BuildDocumentJson(const std::string& themeId) const;
    };

    /// The combined document; it names `themeId` unless that is empty.
    [[nodiscard]] std::string BuildDocumentJson(const std::string& themeId) const;
    [[nodiscard]] TextSource CopyTextSource() const;
    /// True when `source` builds the text that these documents build, which it tells without
    /// copying anything.
    [[nodiscard]] bool BuildsAsTheseDo(const TextSource& source) const;
    /// The document size as the top bar shows it, cached until `InvalidateSizeText`.
    [[nodiscard]] const std::string& DocumentSizeText();
    /// After every change of a slot's content.
    void InvalidateSizeText() noexcept { sizeText_.reset(); }

private:
    /// Runs `send`, which hands the engine something of these documents, unless a restore has
    /// stored a newer state since they were read, whose own the engine has or gets. Under the
    /// engine's hand-over mutex, in which a restore begins its state: a send either comes before
    /// the restore's own, which replace it, or not at all.
    template <typename Send>
    void SendToThisState(Send&& send);
    [[nodiscard]] UndoSnapshot TakeSnapshot() const;
    void RestoreSnapshot(UndoSnapshot snapshot);
    void ColourTracks();

    EngineLink& engine_;
    std::function<double()> nowMs_;
    std::uint64_t stateGeneration_ = 0;
    std::uint64_t sequencerSong_ = 0;
    std::uint32_t sentSampleSlots_ = 0;
    /// Counts `PushSequencerToEngine`; read by a provider on another thread.
    std::atomic<std::uint64_t> sequencerPushes_{0};
    /// The last value reported to the host, or taken over silently, by slot and target.
    std::array<std::array<std::int32_t, kSlotTargetCount>, kSlotCount> reportedValues_{};
    std::optional<std::string> sizeText_;
};

}  // namespace kuv::vst3
