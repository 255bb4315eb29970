/*
 * Describes the fields of a slot record in one compile-time table: key, type, range, treatment of
 * outliers, and a pair of functions that access the field as an integer. Integer, Flag and Choice
 * build the entries through Describe, which turns a member pointer into plain function pointers,
 * so that one loop can handle members of different types. ValidateSlotParams runs through the
 * table to repair a record, and SlotFieldNamed finds an entry during compilation.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/int_range.h"
#include "engine/limits.h"
#include "engine/slot_record.h"

namespace kuv {

/// Describes one field of `SlotParamRecord`, and reads and writes it as an integer.
struct SlotField {
    /// Also the field's JSON type: an integer, a boolean or one of `choices`.
    enum class Kind { Integer, Flag, Choice };
    /// What the engine makes of a value outside the range.
    enum class Outlier { Clamped, Zero };

    std::string_view key;
    Kind kind;
    // Both ends are included.
    IntRange range;
    // In a range of -50 to 50, a value of 80 becomes 50 when clamped and 0 when zeroed. Zero suits
    // only a range that contains 0, or the repaired value would still lie outside.
    Outlier outlier;
    /// The JSON texts of a choice, by value. Any other text or value stands for the default.
    std::span<const std::string_view> choices;

    std::int32_t (*Get)(const SlotParamRecord&);
    /// Does not clamp. Any value but 0 sets a flag.
    void (*Set)(SlotParamRecord&, std::int32_t);

    // Read from a default-constructed record, so a default is set in the record alone and cannot
    // disagree with the table.
    [[nodiscard]] constexpr std::int32_t Default() const noexcept { return Get(SlotParamRecord{}); }
};

inline constexpr IntRange kSampleGainDbRange{-12, 12};
inline constexpr IntRange kFineRange{-50, 50};

namespace slot_fields {

// The member is a template argument, so the lambdas below capture nothing and convert to the
// function pointers of SlotField. A member passed as an ordinary parameter would have to be
// captured, and that conversion would fail.
template <auto Member>
constexpr SlotField Describe(std::string_view key, SlotField::Kind kind, IntRange range,
                             SlotField::Outlier outlier = SlotField::Outlier::Clamped,
                             std::span<const std::string_view> choices = {}) {
    const auto get = [](const SlotParamRecord& record) {
        return static_cast<std::int32_t>(record.*Member);
    };
    const auto set = [](SlotParamRecord& record, std::int32_t value) {
        // The member access yields a reference type, which is stripped to name the type to cast
        // to. The cast may narrow, so the value should already be in range.
        record.*Member = static_cast<std::remove_reference_t<decltype(record.*Member)>>(value);
    };
    return {key, kind, range, outlier, choices, get, set};
}

// Keeps Describe's default, so an outlier moves to the nearest end of the range.
template <auto Member>
constexpr SlotField Integer(std::string_view key, IntRange range) {
    return Describe<Member>(key, SlotField::Kind::Integer, range);
}

template <auto Member>
constexpr SlotField Flag(std::string_view key) {
    return Describe<Member>(key, SlotField::Kind::Flag, {0, 1});
}

// An unknown value falls back to the first text by default; clamping would turn a large one into
// the last.
template <auto Member>
constexpr SlotField Choice(std::string_view key, std::span<const std::string_view> choices,
                           SlotField::Outlier outlier = SlotField::Outlier::Zero) {
    // Three texts give the range 0 to 2, so each value in it has a text. An empty list would give
    // an upper end of -1.
    const IntRange range{0, static_cast<std::int32_t>(choices.size()) - 1};
    return Describe<Member>(key, SlotField::Kind::Choice, range, outlier, choices);
}

// The table can bound a field only by constants, so holding the start and end to the sample length
// is left to ValidateSlotParams.
inline constexpr IntRange kFrames{0, kAnyValue.max};

// A text's position is its stored value, here and in the lists below. Reordering or inserting
// texts would change what existing records mean, while adding at the end leaves them alone.
inline constexpr std::string_view kLoopModes[] = {"off", "forward", "alternate"};
inline constexpr std::string_view kLfoTargets[] = {"pitch", "lpf", "loop"};
inline constexpr std::string_view kLfoPhaseModes[] = {"trig", "free"};
inline constexpr std::string_view kVoiceModes[] = {"poly", "mono"};
// The table clamps this choice, so a value of 9 becomes 5, the last output, and not master.
inline constexpr std::string_view kOutputs[] = {"master", "out_1", "out_2",
                                                "out_3",  "out_4", "out_5"};

using Slot = SlotParamRecord;

// Nothing ties the key text to the member beside it, so a new entry must name the same field
// twice. Keys have to differ, because a lookup stops at the first match.
inline constexpr std::array kTable{
    Integer<&Slot::sample_length_smpl>("sample_length_smpl", kFrames),
    Integer<&Slot::sample_start_smpl>("sample_start_smpl", kFrames),
    Integer<&Slot::sample_end_smpl>("sample_end_smpl", kFrames),
    Integer<&Slot::sample_start_pm>("sample_start_pm", kPerMilleRange),
    Integer<&Slot::sample_end_pm>("sample_end_pm", kPerMilleRange),
    Integer<&Slot::sample_loop_pm>("sample_loop_pm", kPerMilleRange),
    Integer<&Slot::sample_start_offset_smpl>("sample_start_offset_smpl", kAnyValue),
    Integer<&Slot::sample_end_offset_smpl>("sample_end_offset_smpl", kAnyValue),
    Integer<&Slot::sample_loop_offset_smpl>("sample_loop_offset_smpl", kAnyValue),
    Integer<&Slot::sample_gain_db>("sample_gain_db", kSampleGainDbRange),
    Choice<&Slot::loop_mode>("loop_mode", kLoopModes),
    Integer<&Slot::loop_crossfade_perc>("loop_crossfade_perc", kPercentRange),
    Integer<&Slot::random_start_perc>("random_start_perc", kPercentRange),
    Flag<&Slot::mute>("mute"),
    Flag<&Slot::solo>("solo"),
    Integer<&Slot::root_key>("root_key", kMidiDataRange),
    Integer<&Slot::octave>("octave", {-2, 2}),
    Integer<&Slot::coarse>("coarse", {-12, 12}),
    Integer<&Slot::fine>("fine", kFineRange),
    Integer<&Slot::lfo_rate>("lfo_rate", kPercentRange),
    Integer<&Slot::lfo_depth>("lfo_depth", kPercentRange),
    Integer<&Slot::lfo_delay>("lfo_delay", kPercentRange),
    Choice<&Slot::lfo_target>("lfo_target", kLfoTargets),
    Choice<&Slot::lfo_phase_mode>("lfo_phase_mode", kLfoPhaseModes),
    Integer<&Slot::filter_hpf>("filter_hpf", kPercentRange),
    Integer<&Slot::filter_gain>("filter_gain", kPercentRange),
    Integer<&Slot::filter_lpf>("filter_lpf", kPercentRange),
    Integer<&Slot::filter_vel_to_lpf>("filter_vel_to_lpf", kPercentRange),
    Integer<&Slot::filter_hpf_reso>("filter_hpf_reso", kPercentRange),
    Integer<&Slot::filter_lpf_reso>("filter_lpf_reso", kPercentRange),
    Integer<&Slot::env_attack>("env_attack", kPercentRange),
    Integer<&Slot::env_release>("env_release", kPercentRange),
    Integer<&Slot::output_spread>("output_spread", {-50, 50}),
    Integer<&Slot::output_pan>("output_pan", kPercentRange),
    Integer<&Slot::output_level>("output_level", kPercentRange),
    Integer<&Slot::channel>("channel", kChannelNumberRange),
    Integer<&Slot::key>("key", kMidiDataRange),
    Integer<&Slot::vel_to_level>("vel_to_level", kPercentRange),
    Choice<&Slot::voice_mode>("voice_mode", kVoiceModes),
    Integer<&Slot::portamento_time>("portamento_time", kPercentRange),
    Choice<&Slot::output>("output", kOutputs, SlotField::Outlier::Clamped),
};

}  // namespace slot_fields

/// Every field of a slot, in the order of the slot parameter block.
inline constexpr const auto& kSlotFields = slot_fields::kTable;

/// The field with this JSON key. A key that names none does not compile.
[[nodiscard]] consteval const SlotField& SlotFieldNamed(std::string_view key) {
    // For an unknown key, find returns the end, and `at` would throw for that index. A throw
    // cannot be part of a constant expression, so the mistake stops the build.
    return kSlotFields.at(std::ranges::find(kSlotFields, key, &SlotField::key) -
                          kSlotFields.begin());
}

/// Brings every field into its range, and the playable range into the sample.
void ValidateSlotParams(SlotParamRecord& record) noexcept;

}  // namespace kuv
