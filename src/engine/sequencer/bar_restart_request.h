#pragma once

#include <atomic>
#include <cstdint>

namespace kuv {

/// The wish to restart the patterns at the next bar line. Every request has a number of its own,
/// so one that is made while the audio thread finishes the one before it is not lost.
class BarRestartRequest {
public:
    static constexpr std::uint64_t kNone = 0;

    /// Any thread. Replaces or withdraws the pending request.
    void Set(bool on) noexcept { pending_ = on ? ++issued_ : kNone; }

    /// Any thread. The number of the pending request, or `kNone`.
    [[nodiscard]] std::uint64_t Pending() const noexcept { return pending_; }

    /// Ends `request`, and leaves a later one pending.
    void Finish(std::uint64_t request) noexcept {
        pending_.compare_exchange_strong(request, kNone);
    }

private:
    std::atomic<std::uint64_t> issued_{kNone};
    std::atomic<std::uint64_t> pending_{kNone};
};

}  // namespace kuv
