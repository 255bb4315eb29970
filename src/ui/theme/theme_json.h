#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/json_fwd.h"
#include "ui/theme/theme.h"

namespace kuv::vst3::winui {

struct ParsedTheme {
    Theme theme;
    int count = 0;  ///< The keys that were taken, name and identity aside; 0 means "not a theme".
};

/// The text of a theme file.
[[nodiscard]] std::string ThemeToJson(const Theme& theme);

/// Reads a theme file, with or without its "theme" wrapper. What is missing or malformed keeps the
/// fallback's value, except that a missing name, identity or picture means there is none. Empty
/// when the text is not a JSON object.
[[nodiscard]] std::optional<ParsedTheme> ParseThemeJson(std::string_view text,
                                                        const Theme& fallback);

/// "#RRGGBB" as 0xRRGGBB. White space is ignored.
[[nodiscard]] std::optional<std::uint32_t> ParseThemeColorRgb(const Json& value);

/// "#RRGGBBAA", or an opaque "#RRGGBB", as 0xRRGGBBAA. White space is ignored.
[[nodiscard]] std::optional<std::uint32_t> ParseThemeColorRgba(const Json& value);

/// The picture of a base64 data URL; empty unless it is a PNG or JPEG of at least one byte.
[[nodiscard]] std::optional<ThemeImage> ParseImageDataUrl(std::string_view url);

}  // namespace kuv::vst3::winui
