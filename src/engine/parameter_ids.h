#pragma once

#include <cstdint>
#include <optional>

#include "engine/limits.h"
#include "engine/slot_target.h"

// The ids of the host's parameters. Songs store them, so they never change.

namespace kuv {

inline constexpr std::uint32_t kFirstControllerParamId = 1000;
inline constexpr std::uint32_t kFirstSlotParamId = 100000;
inline constexpr std::uint32_t kSceneParamId = 200000;

/// VST3 delivers MIDI controllers through hidden parameters: one for each of a channel's 128
/// controllers, then one for its aftertouch and one for its pitch bend.
inline constexpr int kControllerParamsPerChannel = 130;
inline constexpr int kPitchBendController = 129;

struct SlotParam {
    int slot = 0;
    SlotTarget target = SlotTarget::Coarse;
};

struct ControllerParam {
    int channel = 0;     ///< 0..15
    int controller = 0;  ///< 0..129
};

[[nodiscard]] constexpr std::uint32_t SlotParamId(int slot, SlotTarget target) noexcept {
    return kFirstSlotParamId + slot * kTargetsPerSlotStride + ToIndex(target);
}

[[nodiscard]] constexpr std::uint32_t ControllerParamId(int channel, int controller) noexcept {
    return kFirstControllerParamId + channel * kControllerParamsPerChannel + controller;
}

/// Nothing unless `id` is that of a slot parameter. The scene targets have none.
[[nodiscard]] constexpr std::optional<SlotParam> ToSlotParam(std::uint32_t id) noexcept {
    if (id < kFirstSlotParamId || id >= kFirstSlotParamId + kSlotCount * kTargetsPerSlotStride) {
        return std::nullopt;
    }
    const auto index = static_cast<int>(id - kFirstSlotParamId);
    const auto target = ToSlotTarget(index % kTargetsPerSlotStride);
    if (!target || IsSceneTarget(*target)) {
        return std::nullopt;
    }
    return SlotParam{index / kTargetsPerSlotStride, *target};
}

/// Nothing unless `id` is that of a hidden controller parameter.
[[nodiscard]] constexpr std::optional<ControllerParam> ToControllerParam(
    std::uint32_t id) noexcept {
    if (id < kFirstControllerParamId || id >= ControllerParamId(kMidiChannelCount, 0)) {
        return std::nullopt;
    }
    const auto index = static_cast<int>(id - kFirstControllerParamId);
    return ControllerParam{index / kControllerParamsPerChannel,
                           index % kControllerParamsPerChannel};
}

}  // namespace kuv
