#pragma once

#include <string>

#include "document/json_fwd.h"
#include "document/preset_document.h"
#include "document/read_result.h"

namespace kuv {

/// Keys that are missing or mistyped keep the values of `MakeInitialPreset`; only a value that is
/// not an object is `Invalid`. `preset` is written only on `Ok`, and `unsupportedVersion` only on
/// `UnsupportedVersion`.
[[nodiscard]] ReadResult PresetFromJson(const Json& value, PresetDocument& preset,
                                        std::string* unsupportedVersion = nullptr);

/// Overwrites the fields that `object` supplies with the right type.
void SlotFromJson(const Json& object, SlotPreset& slot);

/// Samples are written as base64.
[[nodiscard]] Json PresetToJson(const PresetDocument& preset);
[[nodiscard]] Json SlotToJson(const SlotPreset& slot);

/// `PresetToJson` as text with an indent of four: a plain preset file.
[[nodiscard]] std::string PresetToText(const PresetDocument& preset);

}  // namespace kuv
