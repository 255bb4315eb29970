#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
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
    /// A save has kept it already, for an editor that collects it later: its file is `fileName`
    /// in Recordings where `written`, and otherwise waits under that name among the engine's
    /// unwritten takes.
    bool kept = false;
    bool written = false;
    std::string fileName;
    /// Its neighbour in the hand-over: the take published before it until a consumer has taken
    /// both, and from then on the take that ended after it.
    TakeRecord* next = nullptr;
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

/// Carries every finished take from the audio thread to the threads that keep them, in the order
/// in which they ended, however many end before one of those comes: the audio thread pushes onto a
/// list, which a consumer takes whole with one exchange. The audio thread frees nothing here.
class TakeHandOver {
public:
    /// True when the take is to wait on for the next consumer, false when it is done with.
    using Visitor = std::function<bool(TakeRecord& take)>;

    TakeHandOver() = default;
    TakeHandOver(const TakeHandOver&) = delete;
    TakeHandOver& operator=(const TakeHandOver&) = delete;
    ~TakeHandOver();

    /// The audio thread, or any thread while no block is processed. Frees nothing.
    void Publish(std::unique_ptr<TakeRecord> take) noexcept;

    /// Any thread but the audio thread. Shows `visit` every take that waits, oldest first, and
    /// frees those that it is done with; the held take is not among them. No consumer gets a take
    /// meanwhile.
    void VisitWaiting(const Visitor& visit);

    // User-interface thread.

    /// Holds the oldest finished take that waits and returns its slot. Nothing when none is
    /// waiting, or while another is held.
    [[nodiscard]] std::optional<int> Hold() noexcept;
    /// Empty when no take is held.
    [[nodiscard]] std::span<const std::int16_t> HeldSamples() const noexcept;
    /// Null when no take is held.
    [[nodiscard]] const TakeRecord* Held() const noexcept { return held_.get(); }
    void Release() noexcept { held_.reset(); }

private:
    /// With `mutex_` held. Moves what the audio thread published behind the takes that wait.
    void TakePublished() noexcept;

    /// The newest first.
    std::atomic<TakeRecord*> published_{nullptr};
    std::mutex mutex_;
    /// Guarded by `mutex_`. The oldest of those that a consumer has taken, which lead to the
    /// newest.
    TakeRecord* waiting_ = nullptr;
    std::unique_ptr<TakeRecord> held_;
};

}  // namespace kuv
