#include "engine/sampler/take_recorder.h"

namespace kuv {
namespace {

constexpr double kFullScale = 32768.0;

}  // namespace

void TakeRecorder::Start(int slot, double sampleRate, std::uint64_t song) noexcept {
    slot_ = slot;
    song_ = song;
    length_ = 0;
    phase_ = 0.0;
    phaseStep_ = sampleRate > 0.0 ? kRecordingRateHz / sampleRate : 0.0;
}

void TakeRecorder::Capture(float frame) noexcept {
    if (!slot_) {
        return;
    }
    // Frames are dropped or repeated without a filter: that is the instrument's sound.
    for (phase_ += phaseStep_; phase_ >= 1.0 && !IsFull(); phase_ -= 1.0) {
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

std::optional<int> TakeHandOver::Hold() noexcept {
    if (held_) {
        return std::nullopt;
    }
    held_.reset(pending_.exchange(nullptr));
    return held_ ? std::optional(held_->slot) : std::nullopt;
}

std::span<const std::int16_t> TakeHandOver::HeldSamples() const noexcept {
    return held_ ? held_->samples : std::span<const std::int16_t>{};
}

}  // namespace kuv
