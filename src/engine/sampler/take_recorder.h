#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/limits.h"
#include "engine/sample_buffers.h"

namespace kuv {

/// A finished take: 12-bit steps in 16-bit words, at `kRecordingRateHz`.
struct TakeRecord {
    int slot = 0;
    std::vector<std::int16_t> samples;
    /// The song in which it began, as `SamplerCore::BeginSong` numbers them.
    std::uint64_t song = 0;
    /// It went into its slot, which plays it, and belongs to that song.
    bool inSlot = false;
};

/// Collects a take in memory that it has owned from the start. Audio thread.
class TakeRecorder {
public:
    /// The slot that is being recorded into.
    [[nodiscard]] std::optional<int> Slot() const noexcept { return slot_; }
    [[nodiscard]] bool IsFull() const noexcept { return length_ == kMaxTakeFrames; }

    /// Begins an empty take in `song`. Nothing is stored unless `sampleRate` is above 0.
    void Start(int slot, double sampleRate, std::uint64_t song) noexcept;
    /// Offers one finite frame at the host's rate. Ignored while idle or full.
    void Capture(float frame) noexcept;
    /// A copy of the running take, which allocates; null when there is none or it is empty.
    [[nodiscard]] std::unique_ptr<TakeRecord> CopyTake() const;
    /// Forgets the take.
    void Stop() noexcept;

private:
    std::vector<std::int16_t> take_ = std::vector<std::int16_t>(kMaxTakeFrames);
    int length_ = 0;
    std::optional<int> slot_;
    std::uint64_t song_ = 0;
    double phase_ = 0.0;
    double phaseStep_ = 0.0;
};

/// Carries the latest finished take from the audio thread to the user-interface thread, which
/// holds it while it reads it.
class TakeHandOver {
public:
    TakeHandOver() = default;
    TakeHandOver(const TakeHandOver&) = delete;
    TakeHandOver& operator=(const TakeHandOver&) = delete;
    ~TakeHandOver() { DropPending(); }

    /// Audio thread. Frees a take that nobody has collected.
    void Publish(std::unique_ptr<TakeRecord> take) noexcept {
        delete pending_.exchange(take.release());
    }
    /// Any thread. Leaves the held take alone.
    void DropPending() noexcept { Publish(nullptr); }
    /// Any thread. The finished take that waits, now the caller's; null when none does. Only one of
    /// this and `Hold` gets a take.
    [[nodiscard]] std::unique_ptr<TakeRecord> TakePending() noexcept {
        return std::unique_ptr<TakeRecord>{pending_.exchange(nullptr)};
    }

    // User-interface thread.

    /// Holds the finished take and returns its slot. Nothing when none is waiting, or while another
    /// is held.
    [[nodiscard]] std::optional<int> Hold() noexcept;
    /// Empty when no take is held.
    [[nodiscard]] std::span<const std::int16_t> HeldSamples() const noexcept;
    /// Null when no take is held.
    [[nodiscard]] const TakeRecord* Held() const noexcept { return held_.get(); }
    void Release() noexcept { held_.reset(); }

private:
    std::atomic<TakeRecord*> pending_{nullptr};
    std::unique_ptr<TakeRecord> held_;
};

}  // namespace kuv
