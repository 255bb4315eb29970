#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/block_events.h"
#include "engine/channel_notes.h"
#include "engine/engine_hooks.h"
#include "engine/engine_reports.h"
#include "engine/limits.h"
#include "engine/sampler/sampler_core.h"
#include "engine/sequencer/pattern_record.h"
#include "engine/sequencer/sequencer_core.h"
#include "engine/setting_changes.h"
#include "engine/unwritten_take.h"

namespace Steinberg::Vst {
struct ProcessData;
}

namespace kuv {

/// Supplies fresh document text when the host saves. It does not own `context`.
struct DocumentSource {
    void* context = nullptr;
    DocumentSizeFunction size = nullptr;
    DocumentCopyFunction copy = nullptr;
};

/// The whole audio engine of one plug-in instance. It is large: keep it on the heap.
struct AudioEngine {
    /// While no block is processed. The sampler takes the rate at the next activation. Blocks may
    /// have any length, because the voices work through them in chunks of a fixed size.
    void SetupProcessing(double sampleRate) noexcept { SampleRate = sampleRate; }
    /// While no block is processed. The document, the samples and the patterns survive.
    void SetActive(bool active) noexcept;
    /// The audio thread's only entry. Takes no lock, and allocates only at the end of a take.
    void ProcessBlock(Steinberg::Vst::ProcessData& data) noexcept;
    /// Any thread but the audio thread, before a restored state is handed over. Drops the reports
    /// that the editor has not read, because they speak of the document that is being replaced.
    void NoteStateRestored() noexcept;

    /// What automation and learned controllers changed since the stored document was replaced.
    SettingChanges Changes;
    SamplerCore Sampler{Changes};
    SequencerCore Sequencer;

    // Set and called on the user-interface thread. Whoever sets one clears it before going away.
    std::function<void(double width, double height)> EditorResizeCallback;
    std::function<void(int slot, int target, int value)> SlotParamCallback;
    std::function<void(int scene)> SceneCallback;

    /// In pixels; 0 until an editor or a restored state has given a size.
    std::atomic<double> EditorWidth{0.0};
    std::atomic<double> EditorHeight{0.0};

    /// Held through a whole restore, before the document mutex: of two restores on two threads,
    /// the one stored last hands over its samples last too, and plays.
    std::mutex RestoreMutex;
    /// Guards the blob, the provider and the reading side of `Changes`. Never taken on the audio
    /// thread; taken before the sequencer's mutex when both are held.
    std::mutex DocumentMutex;
    /// The combined document as UTF-8, without a terminator.
    std::vector<std::uint8_t> DocumentBlob;
    DocumentSource DocumentProvider;
    /// The editors whose windows are open, in the order they opened; the provider is one of them
    /// while any is. User-interface thread only.
    std::vector<void*> OpenEditors;
    /// Guarded by the document mutex. How far the reader of the engine's reports had read when the
    /// documents that the provider's latest text comes from last took in what it read: a save sets
    /// it to `Changes.ReadSoFar()` before it asks the provider, which may set it lower for a text
    /// built from an older copy of its documents.
    std::uint64_t ProvidedTextRead = 0;
    /// Guarded by the document mutex. The live pattern that goes with the provider's latest text
    /// where it is not the one that the sequencer plays: a busy editor gives the text of its last
    /// finished edit, while the sequencer may play what the edit under way has sent it already.
    std::optional<PatternRecord> ProvidedLiveRecord;
    /// Counts the states that the host has restored.
    std::atomic<std::uint64_t> StateGeneration{0};
    /// Held while a restore moves the generation, and while an editor hands the engine something
    /// of its documents for the generation that they were read from. Nothing else is taken while
    /// it is held, so it is held only briefly.
    std::mutex HandOverMutex;
    /// Guarded by the document mutex. Tried again at every save, deactivation and removal; those
    /// still unwritten when the engine goes are lost.
    std::vector<UnwrittenTake> UnwrittenTakes;
    /// Set while one of them has not been told of, so that an editor need not take the mutex to
    /// find out.
    std::atomic<bool> UntoldUnwrittenTakes{false};
    /// Bit k: slot k of the state restored last holds a sample that could not be read. The editor
    /// that says so clears it.
    std::atomic<std::uint32_t> UnreadableSamples{0};
    /// Not 0 when the state restored last gave no sampler settings: why, as a `SongFault` of the
    /// documents. The editor that says so clears it.
    std::atomic<std::uint32_t> UnreadableSong{0};

    MidiMonitorRing MidiMonitor;
    NotificationRing Notifications;
    /// The host's scene parameter launches only a scene other than this one.
    std::atomic<std::int32_t> LastHostScene{-1};
    /// The channel to which everything that the host plays is moved; negative for none.
    std::atomic<std::int32_t> ChannelOverride{-1};

    // The audio thread's own.
    double SampleRate = kDefaultSampleRate;
    BlockEventList BlockEvents;
    LaneMasks ChannelLaneMasks{};
    std::int32_t LastChannelOverride = -1;
    ChannelNotes HeldHostNotes;
};

}  // namespace kuv
