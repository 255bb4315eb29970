/*
 * Keeps whole snapshots in a row, with an index on the one that matches the current state. A push
 * cuts off what could be redone, replaces or follows the newest entry, and then drops the oldest
 * ones beyond the limits. Undo and redo only move the index and return a copy.
 */
#include "document/undo_history.h"

#include <set>
#include <utility>

namespace kuv {

void UndoHistory::Reset(UndoSnapshot state) {
    entries_.clear();
    entries_.push_back(std::move(state));
    index_ = 0;
    EndStep();
}

void UndoHistory::Push(UndoSnapshot state, double nowMs) {
    if (IsSuppressed()) {
        return;
    }
    while (CanRedo()) {
        entries_.pop_back();
    }
    // The gap counts from the latest push, so pushes at 0, 500 and 1000 ms make one step. Without
    // `CanUndo` a merge could overwrite the only entry, the state to go back to.
    if (CanUndo() && lastPushMs_ && nowMs - *lastPushMs_ < kMergeIntervalMs) {
        entries_.back() = std::move(state);
    } else {
        entries_.push_back(std::move(state));
    }
    index_ = entries_.size() - 1;
    lastPushMs_ = nowMs;
    // Counted anew after each drop, since a dropped entry frees only the samples that no other
    // entry shares. The current entry always stays.
    while (CanUndo() && (entries_.size() > kMaxEntries || UndoHistoryBytes() > kMaxSampleBytes)) {
        entries_.pop_front();
        --index_;
    }
}

std::optional<UndoSnapshot> UndoHistory::Undo(const PresetDocument& current) {
    return CanUndo() ? std::optional{MoveTo(index_ - 1, current)} : std::nullopt;
}

std::optional<UndoSnapshot> UndoHistory::Redo(const PresetDocument& current) {
    return CanRedo() ? std::optional{MoveTo(index_ + 1, current)} : std::nullopt;
}

std::uint64_t UndoHistory::UndoHistoryBytes() const {
    if (entries_.empty()) {
        return 0;
    }
    std::set<const std::uint8_t*> seen;
    for (const SlotPreset& slot : entries_[index_].preset.slots) {
        seen.insert(slot.sample_data.data());
    }
    std::uint64_t bytes = 0;
    for (const UndoSnapshot& entry : entries_) {
        for (const SlotPreset& slot : entry.preset.slots) {
            // A buffer counts once, however many entries share it, and not at all if the current
            // entry has it.
            if (seen.insert(slot.sample_data.data()).second) {
                bytes += slot.sample_data.size();
            }
        }
    }
    return bytes;
}

UndoSnapshot UndoHistory::MoveTo(std::size_t index, const PresetDocument& current) {
    UndoSnapshot state = entries_[index];
    state.preset.rec_input_mode = current.rec_input_mode;
    state.preset.rec_input_gain = current.rec_input_gain;
    state.preset.rec_monitor_level = current.rec_monitor_level;
    index_ = index;
    // Otherwise an edit soon after an undo could merge into the restored entry and replace it.
    EndStep();
    return state;
}

}  // namespace kuv
