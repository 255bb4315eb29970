/*
 * Records the newest value of each slot parameter, the scene and each track's pattern, with one
 * atomic word per cell. The public methods check their indices and choose a cell, and Note stamps
 * the value with a rising number. Take then collects the cells whose number is above the last one
 * taken, so a value overwritten in between is not reported.
 */
#include "engine/setting_changes.h"

namespace kuv {
namespace {

constexpr std::uint64_t kValueMask = 0xFFFF;

}  // namespace

std::uint64_t SettingChanges::NoteSlotParam(const ParamChange& change) noexcept {
    if (!IsSlot(change.slot)) {
        return 0;
    }
    // Cells run slot by slot, one per target; Take recovers both with a division and a remainder.
    return Note(static_cast<std::size_t>(change.slot * kSlotTargetCount + ToIndex(change.target)),
                change.value);
}

void SettingChanges::NoteScene(int scene) noexcept {
    if (IsScene(scene)) {
        Note(kSceneCell, scene);
    }
}

void SettingChanges::NoteTrackPattern(int track, int pattern) noexcept {
    if (IsSlot(track) && pattern >= 0) {
        Note(kFirstTrackPatternCell + static_cast<std::size_t>(track), pattern);
    }
}

std::uint64_t SettingChanges::Note(std::size_t cell, std::int32_t value) noexcept {
    // Relaxed is enough, because only the audio thread writes this counter.
    const std::uint64_t number = latest_.load(std::memory_order_relaxed) + 1;
    // Narrowing keeps the sign bits of a negative value out of the number: -1 is stored as 0xFFFF
    // and Take reads it back as -1.
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    // The cell goes first, so that a reader who sees the new number also finds the value.
    cells_[cell].store(number << kValueBits | bits, std::memory_order_release);
    latest_.store(number, std::memory_order_release);
    return number;
}

SettingChanges::Taken SettingChanges::Take() {
    // Every cell written up to `latest` is seen as at least that new; one rewritten since then is
    // taken now and, with its newer number, again next time.
    const std::uint64_t latest = latest_.load(std::memory_order_acquire);
    Taken taken;
    std::uint64_t sceneNumber = 0;
    std::array<std::uint64_t, kSlotCount> trackPatternNumbers{};
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        const std::uint64_t word = cells_[cell].load(std::memory_order_acquire);
        const std::uint64_t number = word >> kValueBits;
        if (number <= taken_) {
            continue;
        }
        const std::int32_t value = static_cast<std::int16_t>(word & kValueMask);
        if (cell == kSceneCell) {
            taken.scene = value;
            sceneNumber = number;
        } else if (cell >= kFirstTrackPatternCell) {
            const std::size_t track = cell - kFirstTrackPatternCell;
            taken.trackPatterns[track] = value;
            trackPatternNumbers[track] = number;
        } else {
            taken.slotParams.push_back({static_cast<int>(cell) / kSlotTargetCount,
                                        kSlotTargets[cell % kSlotTargetCount], value});
        }
    }
    for (std::size_t track = 0; track < kSlotCount; ++track) {
        // A scene numbered 7 discards a track pattern numbered 5 and keeps one numbered 9. Without
        // a scene the number is 0 and nothing is discarded.
        if (trackPatternNumbers[track] < sceneNumber) {
            taken.trackPatterns[track].reset();
        }
    }
    // Taking the highest number seen in the loop instead could miss a cell written after the loop
    // had passed it.
    taken_ = latest;
    return taken;
}

}  // namespace kuv
