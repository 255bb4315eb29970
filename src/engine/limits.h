#pragma once

#include <cstdint>

#include "engine/int_range.h"

namespace kuv {

inline constexpr int kSlotCount = 6;
inline constexpr int kVoicesPerSlot = 6;
inline constexpr int kSceneCount = 8;

/// The main bus and the five auxiliary ones.
inline constexpr int kOutputBusCount = 6;

inline constexpr int kMidiChannelCount = 16;
inline constexpr int kMidiNoteCount = 128;
/// The largest note number, velocity, controller number and controller value.
inline constexpr int kMaxMidiValue = 127;
/// A note number, a controller number or a controller value.
inline constexpr IntRange kMidiDataRange{0, kMaxMidiValue};
/// Channels as the user and the files count them.
inline constexpr IntRange kChannelNumberRange{1, kMidiChannelCount};

/// The most events that one block plays; further ones are dropped.
inline constexpr int kMaxBlockEvents = 2048;

/// Holds until the host names a rate, and stands in for one that is unusable.
inline constexpr double kDefaultSampleRate = 44100.0;

inline constexpr int kRecordingRateHz = 32000;
/// The longest take.
inline constexpr int kMaxTakeFrames = 30 * kRecordingRateHz;

/// What a hook with an unsigned result returns when it has nothing to give.
inline constexpr std::uint32_t kNothingAvailable = 0xFFFFFFFF;

[[nodiscard]] constexpr bool IsSlot(int slot) noexcept {
    return slot >= 0 && slot < kSlotCount;
}

[[nodiscard]] constexpr bool IsScene(int scene) noexcept {
    return scene >= 0 && scene < kSceneCount;
}

}  // namespace kuv
