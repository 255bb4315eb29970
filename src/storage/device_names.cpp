/*
 * Compares the lowercase part of a name before its first dot with the reserved names, whole or
 * split into port and number.
 */
#include "storage/device_names.h"

#include <algorithm>
#include <array>
#include <string>

#include "document/text.h"

namespace kuv {
namespace {

constexpr std::array kDevices = {"aux", "con", "conin$", "conout$", "nul", "prn"};
constexpr std::array kPorts = {"com", "lpt"};
constexpr std::size_t kPortLength = 3;
constexpr std::array kPortNumbers = {"0", "1", "2", "3", "4", "5", "6",
                                     "7", "8", "9", "¹", "²", "³"};

bool IsOneOf(std::string_view text, const auto& names) {
    return std::ranges::any_of(names, [text](std::string_view name) { return name == text; });
}

}  // namespace

bool IsWindowsDeviceName(std::string_view fileName) {
    std::string base = ToLowerAscii(fileName.substr(0, fileName.find('.')));
    // "CON .txt" gives "con " and, after this, "con".
    base.erase(base.find_last_not_of(' ') + 1);
    // A base shorter than three characters fails the first port test, so the second `substr`
    // cannot throw.
    return IsOneOf(base, kDevices) || (IsOneOf(base.substr(0, kPortLength), kPorts) &&
                                       IsOneOf(base.substr(kPortLength), kPortNumbers));
}

}  // namespace kuv
