#include "engine/slot_target.h"

#include <algorithm>

#include "engine/slot_fields.h"

namespace kuv {
namespace {

struct TargetInfo {
    std::string_view title;
    std::string_view key;
    IntRange range;
    const SlotField* field = nullptr;
};

consteval TargetInfo Setting(std::string_view title, std::string_view key) {
    const SlotField& field = SlotFieldNamed(key);
    return {title, key, field.range, &field};
}

consteval TargetInfo Scene(std::string_view title, std::string_view key) {
    return {title, key, {0, 1}};
}

constexpr std::array<TargetInfo, kSlotTargetCount> kTargets{
    Setting("COARSE", "coarse"),
    Setting("ATTACK", "env_attack"),
    Setting("RELEASE", "env_release"),
    Setting("GAIN", "filter_gain"),
    Setting("HPF", "filter_hpf"),
    Setting("LPF", "filter_lpf"),
    Setting("FINE", "fine"),
    Setting("DELAY", "lfo_delay"),
    Setting("DEPTH", "lfo_depth"),
    Setting("SPEED", "lfo_rate"),
    Setting("MUTE", "mute"),
    Setting("OCTAVE", "octave"),
    Setting("LEVEL", "output_level"),
    Setting("PAN", "output_pan"),
    Setting("SPREAD", "output_spread"),
    Setting("END", "sample_end_pm"),
    Setting("LOOP", "sample_loop_pm"),
    Setting("START", "sample_start_pm"),
    Scene("SCENE 1", "scene_1"),
    Scene("SCENE 2", "scene_2"),
    Scene("SCENE 3", "scene_3"),
    Scene("SCENE 4", "scene_4"),
    Scene("SCENE 5", "scene_5"),
    Scene("SCENE 6", "scene_6"),
    Scene("SCENE 7", "scene_7"),
    Scene("SCENE 8", "scene_8"),
    Setting("SOLO", "solo"),
};

TargetInfo InfoOf(SlotTarget target) {
    return ToSlotTarget(ToIndex(target)) ? kTargets[ToIndex(target)] : TargetInfo{};
}

// A change word holds the biased value in its low bits and the parameter above them.
constexpr int kValueBits = 12;
constexpr std::uint32_t kValueMask = (1U << kValueBits) - 1;
constexpr std::int32_t kValueBias = 2048;

}  // namespace

std::string_view SlotTargetTitle(SlotTarget target) noexcept {
    return InfoOf(target).title;
}

std::string_view SlotTargetKey(SlotTarget target) noexcept {
    return InfoOf(target).key;
}

const SlotField* SlotParamField(SlotTarget target) noexcept {
    return InfoOf(target).field;
}

IntRange SlotParamRange(SlotTarget target) noexcept {
    return InfoOf(target).range;
}

std::int32_t SlotParamDefault(SlotTarget target) noexcept {
    return GetSlotParam(SlotParamRecord{}, target);
}

std::int32_t GetSlotParam(const SlotParamRecord& record, SlotTarget target) noexcept {
    const SlotField* field = SlotParamField(target);
    return field ? field->Get(record) : 0;
}

bool SetSlotParam(SlotParamRecord& record, SlotTarget target, std::int32_t value) noexcept {
    const SlotField* field = SlotParamField(target);
    if (!field) {
        return false;
    }
    const std::int32_t before = field->Get(record);
    field->Set(record, value);
    return field->Get(record) != before;
}

std::int32_t ScaleLearnedValue(SlotTarget target, int controllerValue) noexcept {
    const IntRange range = SlotParamRange(target);
    const int value = std::clamp(controllerValue, 0, kMaxMidiValue);
    return range.min + (range.Steps() * value + kMaxMidiValue / 2) / kMaxMidiValue;
}

std::uint32_t PackParamChange(const ParamChange& change) noexcept {
    const int parameter = change.slot * kTargetsPerSlotStride + ToIndex(change.target);
    return static_cast<std::uint32_t>((parameter << kValueBits) | (change.value + kValueBias));
}

std::optional<ParamChange> UnpackParamChange(std::uint32_t word) noexcept {
    const auto parameter = static_cast<int>(word >> kValueBits);
    const int slot = parameter / kTargetsPerSlotStride;
    const auto target = ToSlotTarget(parameter % kTargetsPerSlotStride);
    if (!IsSlot(slot) || !target) {
        return std::nullopt;
    }
    return ParamChange{slot, *target, static_cast<std::int32_t>(word & kValueMask) - kValueBias};
}

}  // namespace kuv
