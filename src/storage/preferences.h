#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kuv {

/// The settings that belong to the user, not to a project. All instances share them through one
/// file, so keep no copy: load, change the one field, save. Fields without a comment are only
/// carried from load to save.
struct Preferences {
    bool is_performance_dialog_pinned = false;
    std::int32_t nalto_shared_color_hex = 0x5394A7;
    std::int32_t nalto_shared_cc_a = 74;
    std::int32_t nalto_shared_cc_b = 75;
    std::int32_t nalto_ui_max_width = 2000;  ///< The editor's largest width in pixels, unclamped.
    bool tips_dismissed = false;
    std::vector<std::string> sample_folders;  ///< The user's roots of the sample browser.

    bool operator==(const Preferences&) const = default;
};

/// Whatever the file lacks, or holds with the wrong type, keeps its default.
[[nodiscard]] Preferences LoadPreferences();

/// True when the file was written. Keys that the record does not know are dropped.
bool SavePreferences(const Preferences& preferences);

}  // namespace kuv
