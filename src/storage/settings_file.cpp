/*
 * Reads and writes a settings file as a single JSON object.
 */
#include "storage/settings_file.h"

#include "document/files.h"
#include "document/json.h"

namespace kuv {
namespace {

constexpr int kSettingsIndent = 2;

}  // namespace

Json ReadSettingsFile(const std::filesystem::path& path) {
    std::string text;
    // A failed read and a failed parse both end in an empty object, so callers can look up keys
    // without checking for an error first.
    return ReadFileBytes(path, text) ? ParseJsonObject(text).value_or(Json::object())
                                     : Json::object();
}

bool WriteSettingsFile(const std::filesystem::path& path, const Json& settings) {
    return WriteFileAtomically(path, JsonToText(settings, kSettingsIndent));
}

}  // namespace kuv
