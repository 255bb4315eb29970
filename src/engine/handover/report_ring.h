#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/handover/spsc_ring.h"

namespace kuv {

/// A ring for a reader that may be away for long, as a closed editor is, and must not end up with
/// a stale value. While the ring is full, the newest record on each of `SubjectCount` subjects
/// waits on the producer's side, and follows in order when there is room again.
template <typename Record, std::size_t Capacity, std::size_t SubjectCount = 1>
class ReportRing {
public:
    /// Producer only. `subject` is below `SubjectCount`.
    void Push(const Record& record, std::size_t subject = 0) noexcept {
        Flush();
        const Entry entry{record, epoch_.load()};
        if (waitingCount_ == 0 && ring_.Push(entry)) {
            return;
        }
        RemoveWaiting([subject](const Waiting& older) { return older.subject == subject; });
        waiting_[waitingCount_++] = {entry, subject};
    }

    /// Producer only, and regularly. Moves waiting records into the room that the reader has made.
    void Flush() noexcept {
        std::size_t sent = 0;
        while (sent < waitingCount_ && ring_.Push(waiting_[sent].entry)) {
            ++sent;
        }
        std::shift_left(waiting_.begin(), waiting_.begin() + waitingCount_, sent);
        waitingCount_ -= sent;
    }

    /// Consumer only. The oldest record, or nothing when the ring is empty.
    [[nodiscard]] std::optional<Record> Pop() noexcept {
        while (const auto entry = ring_.Pop()) {
            if (entry->epoch == epoch_.load()) {
                return entry->record;
            }
        }
        return std::nullopt;
    }

    /// Any thread. Nothing that has been pushed so far will be popped.
    void Discard() noexcept { ++epoch_; }

private:
    struct Entry {
        Record record{};
        std::uint32_t epoch = 0;
    };
    struct Waiting {
        Entry entry;
        std::size_t subject = 0;
    };

    template <typename Predicate>
    void RemoveWaiting(Predicate matches) noexcept {
        const auto first = waiting_.begin();
        waitingCount_ = std::remove_if(first, first + waitingCount_, matches) - first;
    }

    SpscRing<Entry, Capacity> ring_;
    std::atomic<std::uint32_t> epoch_{0};
    std::array<Waiting, SubjectCount> waiting_{};
    std::size_t waitingCount_ = 0;
};

}  // namespace kuv
