#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/theme/theme_keys.h"

namespace kuv::vst3::winui {

inline constexpr double kDefaultTopbarButtonRadius = 2.0;

/// A theme's background picture, still encoded as it came from the theme file.
struct ThemeImage {
    std::vector<std::uint8_t> bytes;
    std::string mimeType;  ///< "image/png" or "image/jpeg".

    bool operator==(const ThemeImage&) const = default;
};

/// A named look of the editor. Drawing code reads its resolved form, `ThemePalette`.
struct Theme {
    std::string name;
    std::string libraryId;  ///< What a preset's theme id refers to: the stem of the theme's file.
    bool isUser = false;    ///< From the user's own folder, and so deletable.
    std::optional<ThemeImage> image;
    std::array<std::uint32_t, kKnobPairCount> color{};  ///< Ring colour of each pair, 0xRRGGBB.
    std::array<std::uint32_t, kKnobPairCount> dial{};   ///< Dial colour of each pair, 0xRRGGBB.
    std::array<std::int32_t, kKnobKindCount> knobColorIndex{};  ///< Each kind's pair, from 1.
    std::array<std::uint32_t, kThemeColorCount> colors{};       ///< 0xRRGGBBAA.
    double topbarButtonRadius = kDefaultTopbarButtonRadius;
};

/// The built-in theme "Default".
[[nodiscard]] Theme MakeDefaultTheme();

/// True when both look the same; name, identity and origin take no part.
[[nodiscard]] bool ThemesEqual(const Theme& a, const Theme& b);

}  // namespace kuv::vst3::winui
