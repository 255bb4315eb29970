#pragma once

#include <string>
#include <string_view>

// Text helpers that give the same result under every locale of the host.

namespace kuv {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// `text` without any of `characters` at either end.
[[nodiscard]] std::string Trim(std::string_view text, std::string_view characters = kWhiteSpace);

/// Lowers "A" to "Z" and leaves every other byte alone.
[[nodiscard]] std::string ToLowerAscii(std::string_view text);

/// `text` between straight double quotes.
[[nodiscard]] std::string Quoted(std::string_view text);

/// True for one or more of "0" to "9" and nothing else.
[[nodiscard]] bool IsDecimalDigits(std::string_view text) noexcept;

/// Like "%.*f", but always with a decimal point.
[[nodiscard]] std::string FormatFixed(double value, int decimals);

}  // namespace kuv
