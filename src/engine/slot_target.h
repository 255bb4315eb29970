#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/int_range.h"
#include "engine/limits.h"
#include "engine/slot_record.h"

namespace kuv {

struct SlotField;

/// A property that automation, a learned controller or the editor can set. The numbers are part of
/// the host's parameter ids, and so of every saved song.
enum class SlotTarget : std::int32_t {
    Coarse,
    Attack,
    Release,
    Gain,
    Hpf,
    Lpf,
    Fine,
    LfoDelay,
    LfoDepth,
    LfoRate,
    Mute,
    Octave,
    Level,
    Pan,
    Spread,
    End,
    Loop,
    Start,
    // The scenes exist for MIDI learn only: they have neither a field nor a host parameter.
    Scene1,
    Scene2,
    Scene3,
    Scene4,
    Scene5,
    Scene6,
    Scene7,
    Scene8,
    Solo,
};

inline constexpr int kSlotTargetCount = 27;

/// Every target, in the order of its number.
inline constexpr auto kSlotTargets = [] {
    std::array<SlotTarget, kSlotTargetCount> targets{};
    for (int number = 0; number < kSlotTargetCount; ++number) {
        targets[number] = static_cast<SlotTarget>(number);
    }
    return targets;
}();

/// The target's number, which also indexes tables of targets.
[[nodiscard]] constexpr int ToIndex(SlotTarget target) noexcept {
    return static_cast<int>(target);
}

/// Nothing for a number outside 0..26.
[[nodiscard]] constexpr std::optional<SlotTarget> ToSlotTarget(int number) noexcept {
    if (number < 0 || number >= kSlotTargetCount) {
        return std::nullopt;
    }
    return static_cast<SlotTarget>(number);
}

/// The target that launches `scene` (0..7).
[[nodiscard]] constexpr SlotTarget SceneTarget(int scene) noexcept {
    return static_cast<SlotTarget>(ToIndex(SlotTarget::Scene1) + scene);
}

[[nodiscard]] constexpr bool IsSceneTarget(SlotTarget target) noexcept {
    return target >= SlotTarget::Scene1 && target <= SlotTarget::Scene8;
}

[[nodiscard]] constexpr bool IsToggleTarget(SlotTarget target) noexcept {
    return target == SlotTarget::Mute || target == SlotTarget::Solo;
}

/// The word in the host's parameter title, such as "COARSE". Empty for what is no target.
[[nodiscard]] std::string_view SlotTargetTitle(SlotTarget target) noexcept;

/// The key in the MIDI mapping file, such as "coarse" or "scene_1". Empty for what is no target.
[[nodiscard]] std::string_view SlotTargetKey(SlotTarget target) noexcept;

/// The field that the target sets. Null for a scene and for what is no target.
[[nodiscard]] const SlotField* SlotParamField(SlotTarget target) noexcept;

/// 0..1 for a scene, 0..0 for what is no target.
[[nodiscard]] IntRange SlotParamRange(SlotTarget target) noexcept;

/// 0 for a target without a field.
[[nodiscard]] std::int32_t SlotParamDefault(SlotTarget target) noexcept;

/// A toggle reads as 0 or 1, a target without a field as 0.
[[nodiscard]] std::int32_t GetSlotParam(const SlotParamRecord& record, SlotTarget target) noexcept;

/// Does not clamp. True when the record changed.
bool SetSlotParam(SlotParamRecord& record, SlotTarget target, std::int32_t value) noexcept;

/// Spreads a controller value (0..127) over the target's range.
[[nodiscard]] std::int32_t ScaleLearnedValue(SlotTarget target, int controllerValue) noexcept;

/// A parameter that changed inside the engine, on its way to the editor.
struct ParamChange {
    int slot = 0;
    SlotTarget target = SlotTarget::Coarse;
    std::int32_t value = 0;

    bool operator==(const ParamChange&) const = default;
};

/// Parameter ids and change words leave room for this many targets in each slot.
inline constexpr int kTargetsPerSlotStride = 32;

[[nodiscard]] std::uint32_t PackParamChange(const ParamChange& change) noexcept;

/// Nothing for a word that names no slot or no target, such as `kNothingAvailable`.
[[nodiscard]] std::optional<ParamChange> UnpackParamChange(std::uint32_t word) noexcept;

}  // namespace kuv
