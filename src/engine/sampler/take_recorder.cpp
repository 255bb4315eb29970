/*
 * Records takes on the audio thread and hands them to other threads. `TakeRecorder` fills a buffer
 * of fixed size, and `CopyTake` makes a record of it for `Publish`, which pushes it without a
 * lock. Consumers move the published records to `waiting_` under the mutex, where `VisitWaiting`
 * frees or keeps them and `Hold` takes one out. A record has one owner at a time.
 */
#include "engine/sampler/take_recorder.h"

#include <utility>

namespace kuv {
namespace {

constexpr double kFullScale = 32768.0;

}  // namespace

void TakeRecorder::Start(int slot, double sampleRate, std::uint64_t song) noexcept {
    slot_ = slot;
    song_ = song;
    length_ = 0;
    phase_ = 0.0;
    // The share of a stored frame that each host frame brings. With 0 the phase never reaches 1,
    // so nothing is stored.
    phaseStep_ = sampleRate > 0.0 ? kRecordingRateHz / sampleRate : 0.0;
}

void TakeRecorder::Capture(float frame) noexcept {
    if (!slot_) {
        return;
    }
    // Frames are dropped or repeated without a filter: that is the instrument's sound.
    for (phase_ += phaseStep_; phase_ >= 1.0 && !IsFull(); phase_ -= 1.0) {
        // With a step of 0.75, the phase reaches 0.75, 1.5, 1.25 and 1.0, so three of four frames
        // are stored; a step of 2 stores each frame twice.
        take_[length_++] = QuantizeTo12Bits(frame * kFullScale);
    }
}

std::unique_ptr<TakeRecord> TakeRecorder::CopyTake() const {
    if (!slot_ || length_ == 0) {
        return nullptr;
    }
    return std::make_unique<TakeRecord>(TakeRecord{
        .slot = *slot_, .samples = {take_.begin(), take_.begin() + length_}, .song = song_});
}

void TakeRecorder::Stop() noexcept {
    slot_.reset();
    length_ = 0;
}

namespace {

void FreeAll(TakeRecord* first) noexcept {
    while (first) {
        // `next` is read before the record that contains it is deleted.
        delete std::exchange(first, first->next);
    }
}

}  // namespace

TakeHandOver::~TakeHandOver() {
    FreeAll(published_.exchange(nullptr));
    FreeAll(waiting_);
}

void TakeHandOver::Publish(std::unique_ptr<TakeRecord> take) noexcept {
    TakeRecord* record = take.release();
    if (!record) {
        return;
    }
    record->next = published_.load(std::memory_order_relaxed);
    // A failed exchange writes the current head into `record->next`, so the retry links correctly.
    // The release order pairs with the acquire in `TakePublished`, which lets the consumer see the
    // finished record.
    while (!published_.compare_exchange_weak(record->next, record, std::memory_order_release,
                                             std::memory_order_relaxed)) {
    }
}

void TakeHandOver::TakePublished() noexcept {
    // The list is turned round, so that the oldest comes first.
    TakeRecord* oldest = nullptr;
    // Takes A, B and C are found as C, B, A and leave the loop below as A, B, C.
    TakeRecord* record = published_.exchange(nullptr, std::memory_order_acquire);
    while (record) {
        TakeRecord* older = record->next;
        record->next = oldest;
        oldest = record;
        record = older;
    }
    // Few wait, so the end is found by walking there.
    TakeRecord** end = &waiting_;
    while (*end) {
        end = &(*end)->next;
    }
    *end = oldest;
}

void TakeHandOver::VisitWaiting(const Visitor& visit) {
    // The lock is held during every call of `visit`, which therefore must not call `Hold` or
    // `VisitWaiting` on this object.
    const std::scoped_lock lock{mutex_};
    TakePublished();
    // The list stays whole whenever `visit` throws.
    for (TakeRecord** link = &waiting_; *link;) {
        TakeRecord* take = *link;
        if (visit(*take)) {
            link = &take->next;
        } else {
            *link = take->next;
            delete take;
        }
    }
}

std::optional<int> TakeHandOver::Hold() noexcept {
    if (held_) {
        return std::nullopt;
    }
    const std::scoped_lock lock{mutex_};
    TakePublished();
    if (!waiting_) {
        return std::nullopt;
    }
    held_.reset(std::exchange(waiting_, waiting_->next));
    // The next take stays in the list, where another consumer may free it, so the held one must
    // not point to it.
    held_->next = nullptr;
    return held_->slot;
}

std::span<const std::int16_t> TakeHandOver::HeldSamples() const noexcept {
    return held_ ? held_->samples : std::span<const std::int16_t>{};
}

}  // namespace kuv
