/*
 * Works byte by byte with fixed character sets and `std::to_chars`, so no result depends on a
 * locale.
 */
#include "document/text.h"

#include <charconv>
#include <limits>

namespace kuv {

std::string Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab " `first` is 1 and the last kept byte is at 2, which gives a length of 2.
    return std::string{text.substr(first, text.find_last_not_of(characters) + 1 - first)};
}

std::string ToLowerAscii(std::string_view text) {
    std::string lowered{text};
    for (char& byte : lowered) {
        // Bytes of multi-byte UTF-8 characters lie above this range and pass unchanged.
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<char>(byte - 'A' + 'a');
        }
    }
    return lowered;
}

std::string Quoted(std::string_view text) {
    return std::string{'"'}.append(text) + '"';
}

bool IsDecimalDigits(std::string_view text) noexcept {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string FormatFixed(double value, int decimals) {
    // The largest double has 309 digits before the point; with a sign and the point that makes
    // 311, or 308 + 3.
    constexpr int kSignDigitsAndPoint = std::numeric_limits<double>::max_exponent10 + 3;
    std::string text(kSignDigitsAndPoint + decimals, '\0');
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::fixed, decimals);
    return {text.data(), written.ptr};
}

}  // namespace kuv
