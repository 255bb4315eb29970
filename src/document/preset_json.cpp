/*
 * Converts the sampler document to and from JSON, using tables that pair each key with a field so
 * that reading and writing agree on the names. Reading starts from the initial preset, lays the
 * values it finds over that, and hands the result to the caller only at the end. A refused version
 * or a value of the wrong type therefore leaves the caller's document alone. Writing walks the
 * same tables and turns each slot into one element of the slot array.
 */
#include "document/preset_json.h"

#include <algorithm>
#include <utility>

#include "document/base64.h"
#include "document/choice_names.h"
#include "document/document_keys.h"
#include "document/json.h"
#include "document/text.h"

namespace kuv {
namespace {

// Must stay in lower case, since the reader lowers the file's version before it compares: "V1" is
// accepted too.
constexpr std::string_view kVersion = "v1";

struct PresetNumber {
    std::string_view key;
    std::int32_t PresetDocument::*value;
    IntRange range;
};

// An entry here is enough to have a number read, clamped to its range and written again.
constexpr PresetNumber kPresetNumbers[] = {
    {"master_output_db", &PresetDocument::master_output_db, kMasterOutputDbRange},
    {"rec_input_mode", &PresetDocument::rec_input_mode, kRecInputModeRange},
    {"rec_input_gain", &PresetDocument::rec_input_gain, kPercentRange},
    {"rec_monitor_level", &PresetDocument::rec_monitor_level, kPercentRange},
};

// The sample data is not among these texts because it has to pass through base64.
constexpr std::pair<std::string_view, std::string SlotPreset::*> kSlotTexts[] = {
    {"sample_id", &SlotPreset::sample_id},
    {"sample_path", &SlotPreset::sample_path},
    {"source_folder_id", &SlotPreset::source_folder_id},
    {"source_file_name", &SlotPreset::source_file_name},
    {"display_file_name", &SlotPreset::display_file_name},
};

/// Nothing when the key is missing or has another type than the field.
std::optional<std::int32_t> FindSlotValue(const Json& object, const SlotField& field) {
    if (field.kind == SlotField::Kind::Integer) {
        return FindInt(object, field.key);
    }
    if (field.kind == SlotField::Kind::Flag) {
        return FindBool(object, field.key);
    }
    if (const auto text = FindString(object, field.key)) {
        // An unknown choice name gives the field's default, which then overwrites what the slot
        // held. A missing or mistyped key gives nothing instead, and the slot keeps its value.
        return ParseChoice<std::int32_t>(field.choices, *text).value_or(field.Default());
    }
    return std::nullopt;
}

Json SlotValueToJson(const SlotField& field, std::int32_t value) {
    if (field.kind == SlotField::Kind::Integer) {
        return value;
    }
    if (field.kind == SlotField::Kind::Flag) {
        return value != 0;
    }
    return ChoiceName(field.choices, value, field.Default());
}

void ReadSettings(const Json& value, PresetDocument& preset) {
    for (const PresetNumber& field : kPresetNumbers) {
        std::int32_t& number = preset.*field.value;
        // The present value stands in for a missing key. With the range 0..2 of `rec_input_mode`,
        // a 7 in the file becomes 2 and a -1 becomes 0.
        number = field.range.Clamp(FindInt(value, field.key).value_or(number));
    }
    // A name that is empty after trimming counts as missing, so the name already in `preset`
    // stays.
    if (std::string name = Trim(FindString(value, "preset_name").value_or("")); !name.empty()) {
        preset.preset_name = std::move(name);
    }
    ReadJsonString(value, "theme_id", preset.theme_id);
}

}  // namespace

void SlotFromJson(const Json& object, SlotPreset& slot) {
    for (const auto& [key, text] : kSlotTexts) {
        ReadJsonString(object, key, slot.*text);
    }
    if (const auto text = FindString(object, kSampleDataKey)) {
        // When decoding fails, the slot keeps the sample it had, although the texts above have
        // already been taken over.
        if (std::optional<Bytes> bytes = Base64Decode(*text)) {
            slot.sample_data = std::move(*bytes);
        }
    }
    for (const SlotField& field : kSlotFields) {
        if (const auto value = FindSlotValue(object, field)) {
            field.Set(slot, *value);
        }
    }
    // The other fields are kept as they come, and the engine clamps them.
    slot.coarse = SlotFieldNamed("coarse").range.Clamp(slot.coarse);
    slot.sample_gain_db = kSampleGainDbRange.Clamp(slot.sample_gain_db);
}

ReadResult PresetFromJson(const Json& value, PresetDocument& preset,
                          std::string* unsupportedVersion) {
    if (!value.is_object()) {
        return ReadResult::Invalid;
    }
    // A missing or mistyped version reads as empty text and is accepted like the current one.
    const std::string_view version = FindString(value, "version").value_or("");
    if (!version.empty() && ToLowerAscii(version) != kVersion) {
        return RefuseVersion(version, unsupportedVersion);
    }
    PresetDocument read = MakeInitialPreset();
    ReadSettings(value, read);
    if (const Json* slots = FindArray(value, kSlotsKey)) {
        // Further elements are ignored, and slots that the array lacks keep their initial
        // settings: an array of two elements can change slots 0 and 1 only.
        for (std::size_t slot = 0; slot < std::min(slots->size(), read.slots.size()); ++slot) {
            SlotFromJson((*slots)[slot], read.slots[slot]);
        }
    }
    preset = std::move(read);
    return ReadResult::Ok;
}

Json SlotToJson(const SlotPreset& slot) {
    Json object;
    for (const auto& [key, text] : kSlotTexts) {
        object[key] = slot.*text;
    }
    object[kSampleDataKey] = Base64Encode(slot.sample_data);
    for (const SlotField& field : kSlotFields) {
        object[field.key] = SlotValueToJson(field, field.Get(slot));
    }
    return object;
}

Json PresetToJson(const PresetDocument& preset) {
    Json object;
    object["version"] = kVersion;
    // A constant: `PresetDocument::mode` is not written, and reading leaves it at its default.
    object["mode"] = "multi";
    object["preset_name"] = preset.preset_name;
    object["saved_by"] = preset.saved_by;
    for (const PresetNumber& field : kPresetNumbers) {
        object[field.key] = preset.*field.value;
    }
    // Leaving the key out loses nothing, since reading starts with an empty theme id.
    if (!preset.theme_id.empty()) {
        object["theme_id"] = preset.theme_id;
    }
    object[kSlotsKey] = ToJsonArray(preset.slots, SlotToJson);
    return object;
}

std::string PresetToText(const PresetDocument& preset) {
    return JsonToText(PresetToJson(preset), kDocumentIndent);
}

}  // namespace kuv
