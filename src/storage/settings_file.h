#pragma once

#include <filesystem>

#include "document/json_fwd.h"

namespace kuv {

/// The file's JSON object. A missing or malformed file reads as an empty object.
[[nodiscard]] Json ReadSettingsFile(const std::filesystem::path& path);

/// Replaces the file. On false it keeps what it held.
[[nodiscard]] bool WriteSettingsFile(const std::filesystem::path& path, const Json& settings);

}  // namespace kuv
