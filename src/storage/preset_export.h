#pragma once

#include <filesystem>
#include <string>

namespace kuv {

/// The folder that an export makes inside the one that the user chose.
inline constexpr char kExportFolderName[] = "Kuv Sample Presets";

struct ExportCounts {
    int exported = 0;  ///< Preset files copied.
    int failed = 0;    ///< Preset files not copied.
    int samples = 0;   ///< WAV files written.

    bool operator==(const ExportCounts&) const = default;
};

/// Copies the presets of Home and of its first level of subfolders, and writes their samples as
/// WAV files into "samples" beside them. Files of an earlier export are replaced. `error` is
/// written only when the export could not start.
[[nodiscard]] ExportCounts ExportAllPresets(const std::filesystem::path& destination,
                                            std::string& error);

}  // namespace kuv
