#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <tuple>

#include "engine/limits.h"

namespace kuv {

/// Something that happens at one frame of a block.
struct EngineEvent {
    enum class Kind : std::uint8_t { NoteOn, NoteOff, Controller, PitchBend };

    /// Frames from the start of the block, below its length (0 in an empty block).
    std::int32_t offset = 0;
    Kind kind = Kind::NoteOn;
    bool fromSequencer = false;
    std::uint8_t channel = 0;  ///< 0..15
    /// The note or the controller number. The sequencer sends a control lane as a controller whose
    /// low six bits are the `ControlTarget` and whose bit 6 is the eighth bit of the lane's value.
    std::uint8_t data1 = 0;
    /// The velocity, controller value or pitch bend (centre 0.5), from 0 to 1.
    double value = 0.0;
    /// The order of arrival, which `BlockEventList` fills in.
    std::uint32_t arrival = 0;
};

/// The events of the current block. Audio thread only; never allocates.
class BlockEventList {
public:
    [[nodiscard]] bool IsFull() const noexcept { return size_ == events_.size(); }
    [[nodiscard]] std::span<const EngineEvent> Events() const noexcept {
        return {events_.data(), size_};
    }

    void Clear() noexcept { size_ = 0; }

    /// Drops the event when the list is full.
    void Append(EngineEvent event) noexcept {
        if (!IsFull()) {
            event.arrival = size_;
            events_[size_++] = event;
        }
    }

    /// Events at one offset keep their order. (`std::stable_sort` would allocate.)
    void SortByOffset() noexcept {
        std::sort(events_.begin(), events_.begin() + size_, [](const auto& a, const auto& b) {
            return std::tie(a.offset, a.arrival) < std::tie(b.offset, b.arrival);
        });
    }

private:
    std::array<EngineEvent, kMaxBlockEvents> events_{};
    std::uint32_t size_ = 0;
};

/// For each MIDI channel, bit (code - 1) is set while a control lane drives that `ControlTarget`.
using LaneMasks = std::array<std::uint16_t, kMidiChannelCount>;

}  // namespace kuv
