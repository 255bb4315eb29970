#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/limits.h"
#include "engine/slot_target.h"

namespace kuv {

/// The slot settings and the scene that automation and learned controllers changed inside the
/// engine, kept for the stored document, which no editor brings up to date while none is open.
/// Only the latest value of each is kept, and nothing waits: one writer, the audio thread, and
/// readers that take turns under the engine's document mutex.
class SettingChanges {
public:
    struct Taken {
        std::vector<ParamChange> slotParams;
        std::optional<int> scene;
        /// By track; only those that came after `scene`, which sets every track's pattern.
        std::array<std::optional<int>, kSlotCount> trackPatterns{};

        [[nodiscard]] bool Empty() const noexcept {
            return slotParams.empty() && !scene &&
                   std::ranges::none_of(trackPatterns, &std::optional<int>::has_value);
        }
    };

    /// Audio thread. The value fits the 12 bits of a change word, as every target's range does.
    /// The change's number; 0 for a slot that does not exist.
    std::uint64_t NoteSlotParam(const ParamChange& change) noexcept;
    /// Audio thread; for a scene that a launch has made current.
    void NoteScene(int scene) noexcept;
    /// Audio thread; for a track's pattern that a launch has made current.
    void NoteTrackPattern(int track, int pattern) noexcept;

    /// What changed since the last `Take` or `Settle`. A change that arrives meanwhile may come
    /// once more with the next call, but none is missed.
    [[nodiscard]] Taken Take();
    /// Forgets what changed so far, because the stored document has been replaced since. The
    /// number of the latest change forgotten.
    std::uint64_t Settle() noexcept {
        taken_ = latest_.load(std::memory_order_acquire);
        return taken_;
    }
    /// Forgets what changed up to the last time that the reader of the engine's reports ran out
    /// of them, and no more, because a text built from what it read has replaced the stored
    /// document: what a save took up meanwhile into the text replaced is taken up again.
    void SettleRead() noexcept { SettleAt(ReadSoFar()); }
    /// Any thread. How far the reader of the engine's reports had read when it last ran out.
    [[nodiscard]] std::uint64_t ReadSoFar() const noexcept {
        return read_.load(std::memory_order_acquire);
    }
    /// Forgets what changed up to `number`, a `ReadSoFar` from before the reader of the reports
    /// built the text that has replaced the stored document; what came later is taken up again.
    void SettleAt(std::uint64_t number) noexcept { taken_ = number; }

    /// Any thread. The number of the latest change, 0 before the first.
    [[nodiscard]] std::uint64_t Latest() const noexcept {
        return latest_.load(std::memory_order_acquire);
    }
    /// The reports' reader, once they have run out: `latest` is what `Latest` gave before it
    /// looked, and each change is reported before it is noted. A report that waits for room in
    /// a full ring counts as read.
    void NoteReportsRead(std::uint64_t latest) noexcept {
        read_.store(latest, std::memory_order_release);
    }

private:
    static constexpr std::size_t kSceneCell = kSlotCount * kSlotTargetCount;
    /// One for each track of the sequencer, which has as many as there are slots.
    static constexpr std::size_t kFirstTrackPatternCell = kSceneCell + 1;
    static constexpr std::size_t kCellCount = kFirstTrackPatternCell + kSlotCount;
    /// A cell holds the change's number above the value's 16 bits; 0 for no change yet.
    static constexpr int kValueBits = 16;

    std::uint64_t Note(std::size_t cell, std::int32_t value) noexcept;

    static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
    std::array<std::atomic<std::uint64_t>, kCellCount> cells_{};
    /// The number of the latest change, counted from 1; written after its cell.
    std::atomic<std::uint64_t> latest_{0};
    /// The readers' own: the latest number that the stored document has taken up.
    std::uint64_t taken_ = 0;
    /// The latest number that the reports' reader has read up to.
    std::atomic<std::uint64_t> read_{0};
};

}  // namespace kuv
