/*
 * Translates the preferences record to and from one JSON settings file. Two tables pair the scalar
 * fields with their keys, and both directions walk the same tables, so a key cannot differ between
 * load and save. The folder list is handled apart.
 */
#include "storage/preferences.h"

#include <array>

#include "document/json.h"
#include "storage/settings_file.h"
#include "storage/storage_paths.h"

namespace kuv {
namespace {

// Names a field without a record; `preferences.*member` reaches it in the one at hand.
template <typename Value>
struct Field {
    const char* key;
    Value Preferences::*member;
};

// A new flag needs its row here and the array's size raised; without a row it is neither loaded
// nor saved.
constexpr std::array<Field<bool>, 2> kFlags{{
    {"is_performance_dialog_pinned", &Preferences::is_performance_dialog_pinned},
    {"tips_dismissed", &Preferences::tips_dismissed},
}};

constexpr std::array<Field<std::int32_t>, 4> kNumbers{{
    {"nalto_shared_color_hex", &Preferences::nalto_shared_color_hex},
    {"nalto_shared_cc_a", &Preferences::nalto_shared_cc_a},
    {"nalto_shared_cc_b", &Preferences::nalto_shared_cc_b},
    {"nalto_ui_max_width", &Preferences::nalto_ui_max_width},
}};

constexpr char kSampleFoldersKey[] = "sample_folders";

}  // namespace

Preferences LoadPreferences() {
    const Json file = ReadSettingsFile(PreferencesPath());
    Preferences preferences;
    for (const auto& [key, member] : kFlags) {
        ReadJsonBool(file, key, preferences.*member);
    }
    for (const auto& [key, member] : kNumbers) {
        ReadJsonInt(file, key, preferences.*member);
    }
    if (const Json* folders = FindArray(file, kSampleFoldersKey)) {
        for (const Json& folder : *folders) {
            // Skips a bad element instead of losing the list: ["a", 5, "b"] loads as "a" and "b".
            if (folder.is_string()) {
                preferences.sample_folders.push_back(folder.get<std::string>());
            }
        }
    }
    return preferences;
}

bool SavePreferences(const Preferences& preferences) {
    Json file;
    for (const auto& [key, member] : kFlags) {
        file[key] = preferences.*member;
    }
    for (const auto& [key, member] : kNumbers) {
        file[key] = preferences.*member;
    }
    file[kSampleFoldersKey] = preferences.sample_folders;
    return WriteSettingsFile(PreferencesPath(), file);
}

}  // namespace kuv
