#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "document/compile.h"
#include "document/preset_document.h"
#include "document/sequencer_document.h"

namespace kuv {

/// Everything that an edit can change. Snapshots share the bytes of their samples with each other
/// and with the editor, and a sample is known by those bytes, never by its id.
struct UndoSnapshot {
    PresetDocument preset;
    SequencerDocument sequencer;
    std::optional<std::string> pendingSequencerText;
    PatternSelection patternSelection;
    /// `sequencer` holds a document that was read or newly made.
    bool sequencerLive = false;
};

/// A linear history of whole documents. User-interface thread only.
class UndoHistory {
public:
    static constexpr std::size_t kMaxEntries = 51;
    static constexpr std::uint64_t kMaxSampleBytes = 32'000'000;
    /// Pushes that follow each other sooner than this are one step.
    static constexpr double kMergeIntervalMs = 600.0;

    /// Makes `state` the only entry, also while pushes are suppressed.
    void Reset(UndoSnapshot state);

    /// Records `state` after an edit, dropping what could be redone and the oldest entries beyond
    /// the limits. Does nothing while suppressed. `nowMs` is from a steady clock.
    void Push(UndoSnapshot state, double nowMs);

    /// Makes the next push a step of its own, however soon it comes.
    void EndStep() { lastPushMs_.reset(); }

    /// The state to restore, or nothing at that end of the history. It has the recording input
    /// settings of `current`, which undoing never changes. `SharesAllSamples` tells whether the
    /// engine needs the samples again.
    [[nodiscard]] std::optional<UndoSnapshot> Undo(const PresetDocument& current);
    [[nodiscard]] std::optional<UndoSnapshot> Redo(const PresetDocument& current);

    [[nodiscard]] bool CanUndo() const { return index_ > 0; }
    [[nodiscard]] bool CanRedo() const { return index_ + 1 < entries_.size(); }
    [[nodiscard]] bool IsSuppressed() const { return suspendCount_ > 0; }

    /// The bytes of the samples that the history keeps besides those of its current entry.
    [[nodiscard]] std::uint64_t UndoHistoryBytes() const;

private:
    friend class UndoSuppressGuard;

    UndoSnapshot MoveTo(std::size_t index, const PresetDocument& current);

    std::deque<UndoSnapshot> entries_;  // Oldest first.
    std::size_t index_ = 0;             // The entry that matches the current state.
    std::optional<double> lastPushMs_;
    int suspendCount_ = 0;
};

/// Suppresses pushes for as long as it lives, so that an action of several edits can be one step.
class UndoSuppressGuard {
public:
    explicit UndoSuppressGuard(UndoHistory& history) : history_{history} {
        ++history_.suspendCount_;
    }
    ~UndoSuppressGuard() { --history_.suspendCount_; }

    UndoSuppressGuard(const UndoSuppressGuard&) = delete;
    UndoSuppressGuard& operator=(const UndoSuppressGuard&) = delete;

private:
    UndoHistory& history_;
};

}  // namespace kuv
