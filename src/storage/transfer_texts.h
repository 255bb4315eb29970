#pragma once

#include <string>
#include <string_view>

#include "storage/preset_export.h"
#include "storage/preset_import.h"

// What the user is told after an import or an export.

namespace kuv {

inline constexpr char kFolderVanishedText[] = "Selected folder no longer exists.";

/// Why a file was not imported. Empty for one that is not even called ".json".
[[nodiscard]] std::string ImportFailureText(ImportFailure failure, std::string_view name);

[[nodiscard]] std::string ImportResultText(const ImportedPreset& preset, bool loaded);
[[nodiscard]] std::string ImportSummaryText(const ImportCounts& counts);
[[nodiscard]] std::string ExportSummaryText(const ExportCounts& counts);

}  // namespace kuv
