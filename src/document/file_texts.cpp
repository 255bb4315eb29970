/*
 * Makes display texts of paths, byte counts and percent-encoded names, and keeps no state between
 * calls. The two size formats share one helper and differ in the size of a kilobyte.
 */
#include "document/file_texts.h"

#include <charconv>
#include <optional>

#include "document/text.h"
#include "document/utf8.h"

namespace kuv {
namespace {

constexpr std::size_t kEscapeLength = 3;

/// The byte of the percent escape that `text` begins with.
std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') {
        return std::nullopt;
    }
    const char* end = text.data() + kEscapeLength;
    std::uint8_t byte = 0;
    // `end` limits the parse to two digits, and stopping short of it refuses the escape: "%4G"
    // ends after the 4. Two hexadecimal digits always fit the byte.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

std::string FormatKilobytesOrMegabytes(std::uint64_t bytes, double kilo) {
    const double kilobytes = static_cast<double>(bytes) / kilo;
    // With a `kilo` of 1000, 1,500,000 bytes are 1500 kilobytes, which is not below 1000, so they
    // are shown as 1.5 MB.
    return kilobytes < kilo ? FormatFixed(kilobytes, 0) + " KB"
                            : FormatFixed(static_cast<double>(bytes) / (kilo * kilo), 1) + " MB";
}

}  // namespace

bool HasWavExtension(const std::filesystem::path& path) {
    // A file named just ".wav" has no extension for `std::filesystem`, so it does not count.
    const std::string extension = ToLowerAscii(PathToUtf8(path.extension()));
    return extension == ".wav" || extension == ".wave";
}

std::string FormatByteSize(std::uint64_t bytes) {
    return bytes < 1024 ? std::to_string(bytes) + " B" : FormatKilobytesOrMegabytes(bytes, 1024);
}

std::string FormatDecimalByteSize(std::uint64_t bytes) {
    return FormatKilobytesOrMegabytes(bytes, 1000);
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    // Decoded bytes are not scanned again: "%2541" becomes "%41".
    for (std::string_view rest = text; !rest.empty();) {
        const std::optional<char> escaped = LeadingEscape(rest);
        decoded += escaped.value_or(rest.front());
        rest.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return IsValidUtf8(decoded) ? decoded : std::string{text};
}

std::string DisplayNameFromPath(std::string_view path) {
    std::string name = Trim(path);
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    // Only the last extension goes, so "a.b.wav" gives "a.b", and a leading dot is kept, so ".wav"
    // does not become empty.
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return CutUtf8(Trim(name), kMaxDisplayNameBytes);
}

bool StripNumericPrefix(std::string_view name, std::string& stripped) {
    const std::size_t dot = name.find('.');
    // Something must follow the dot: "01." stays whole rather than becoming an empty name.
    const bool hasPrefix = dot != std::string_view::npos && dot + 1 < name.size() &&
                           IsDecimalDigits(name.substr(0, dot));
    stripped = hasPrefix ? name.substr(dot + 1) : name;
    return hasPrefix;
}

}  // namespace kuv
