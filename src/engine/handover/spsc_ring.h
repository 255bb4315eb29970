#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kuv {

/// Carries up to `Capacity` fixed-size records from one thread to one other without locking.
template <typename Record, std::size_t Capacity>
class SpscRing {
public:
    /// Producer only. False, and the record is dropped, when the ring is full.
    bool Push(const Record& record) noexcept {
        const std::uint32_t written = written_.load(std::memory_order_relaxed);
        if (written - read_.load(std::memory_order_acquire) == Capacity) {
            return false;
        }
        records_[written % kCells] = record;
        written_.store(written + 1, std::memory_order_release);
        return true;
    }

    /// Consumer only. The oldest record, or nothing when the ring is empty.
    [[nodiscard]] std::optional<Record> Pop() noexcept {
        const std::uint32_t read = read_.load(std::memory_order_relaxed);
        if (read == written_.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        const Record record = records_[read % kCells];
        read_.store(read + 1, std::memory_order_release);
        return record;
    }

    /// Consumer only. Drops every record that is waiting.
    void Clear() noexcept {
        read_.store(written_.load(std::memory_order_acquire), std::memory_order_release);
    }

private:
    // A power of two, so that the counters may wrap around.
    static constexpr std::size_t kCells = std::bit_ceil(Capacity);

    std::atomic<std::uint32_t> read_{0};
    std::atomic<std::uint32_t> written_{0};
    std::array<Record, kCells> records_{};
};

}  // namespace kuv
