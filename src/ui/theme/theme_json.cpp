/*
 * Turns a theme into JSON text and back. Both directions walk the same key tables and use the same
 * colour and data URL forms, so what one writes the other reads. Reading starts from a copy of a
 * fallback theme; ReadLook replaces a field only when its key is there and its value parses, and
 * counts each one replaced. A value that does not parse is passed over without an error.
 */
#include "ui/theme/theme_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "document/base64.h"
#include "document/json.h"
#include "document/text.h"

namespace kuv::vst3::winui {
namespace {

constexpr int kFileVersion = 1;
constexpr int kIndent = 2;
constexpr double kMaxTopbarButtonRadius = 14.0;
constexpr std::uint32_t kOpaque = 0xFF;
constexpr int kRgbDigits = 6;
constexpr int kRgbaDigits = 8;

constexpr char kWrapperKey[] = "theme";
constexpr char kNameKey[] = "name";
constexpr char kIdKey[] = "library_id";
constexpr char kRadiusKey[] = "topbar_button_radius";
constexpr char kImageKey[] = "background_image";

/// The two halves of the knob colour pairs. A key is the prefix and the pair's number.
struct PairHalf {
    const char* prefix;
    // A pointer to member lets one loop serve both colour arrays, when reading and when writing.
    std::array<std::uint32_t, kKnobPairCount> Theme::*colors;

    // Pairs count from 0 in memory and from 1 in the file: index 0 of "color" is "color1".
    [[nodiscard]] std::string Key(int index) const { return prefix + std::to_string(index + 1); }
};
constexpr PairHalf kPairHalves[] = {{"color", &Theme::color}, {"dial", &Theme::dial}};

std::string DataUrlHeader(const std::string& mimeType) {
    return "data:" + mimeType + ";base64,";
}

std::string ColorText(std::uint32_t color, int digits) {
    // Holds "#", eight digits and the terminating null that sizeof counts. The width pads with
    // zeros but does not cut: 0xff10 with six digits gives "#00ff10".
    char text[sizeof "#rrggbbaa"];
    std::snprintf(text, sizeof text, "#%0*x", digits, color);
    return text;
}

std::string RgbaText(std::uint32_t rgba) {
    // An alpha of 0xFF is left out: 0x112233FF becomes "#112233", while 0x11223380 becomes
    // "#11223380".
    return (rgba & kOpaque) == kOpaque ? ColorText(rgba >> 8, kRgbDigits)
                                       : ColorText(rgba, kRgbaDigits);
}

std::optional<std::uint32_t> ParseHexColor(const Json& value, int digits) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    auto text = value.get<std::string>();
    std::erase_if(text, [](char byte) { return kWhiteSpace.find(byte) != std::string_view::npos; });
    // With the length checked first, at most eight digits are read and 32 bits cannot overflow.
    if (std::ssize(text) != 1 + digits || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t color = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" ends short and is
    // refused.
    const bool complete = std::from_chars(text.data() + 1, end, color, 16).ptr == end;
    return complete ? std::optional{color} : std::nullopt;
}

std::optional<std::int32_t> ParsePairNumber(const Json& value) {
    const double number = value.is_number() ? value.get<double>() : 0.0;
    // The range is checked before the cast. 2.0 is taken as 2, while 2.5, 0 and anything but a
    // number are refused.
    const bool valid = number == std::floor(number) && number >= 1 && number <= kKnobPairCount;
    return valid ? std::optional{static_cast<std::int32_t>(number)} : std::nullopt;
}

std::optional<double> ParseRadius(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    // A radius out of range is moved to the nearest bound, so 20 gives 14 and still counts as
    // taken.
    return std::clamp(value.get<double>(), 0.0, kMaxTopbarButtonRadius);
}

std::optional<ThemeImage> ParseImage(const Json& value) {
    return value.is_string() ? ParseImageDataUrl(value.get_ref<const std::string&>())
                             : std::nullopt;
}

/// Returns the number of keys that were taken.
int ReadLook(const Json& object, Theme& theme) {
    int count = 0;
    const auto take = [&](std::string_view key, auto parse, auto& field) {
        const Json* value = FindMember(object, key);
        // A missing key and a malformed value end alike: the field keeps its value and count stays
        // as it is.
        if (auto parsed = value != nullptr ? parse(*value) : std::nullopt) {
            field = std::move(*parsed);
            ++count;
        }
    };
    for (const PairHalf& half : kPairHalves) {
        for (int i = 0; i < kKnobPairCount; ++i) {
            take(half.Key(i), ParseThemeColorRgb, (theme.*half.colors)[i]);
        }
    }
    for (std::size_t i = 0; i < kKnobKindCount; ++i) {
        take(ThemeKnobKeys[i].key, ParsePairNumber, theme.knobColorIndex[i]);
    }
    for (std::size_t i = 0; i < kThemeColorCount; ++i) {
        take(ThemeColorKeys[i].key, ParseThemeColorRgba, theme.colors[i]);
    }
    take(kRadiusKey, ParseRadius, theme.topbarButtonRadius);
    take(kImageKey, ParseImage, theme.image);
    return count;
}

}  // namespace

std::string ThemeToJson(const Theme& theme) {
    nlohmann::ordered_json root;
    // ordered_json keeps its members in a vector, so another key added to root could leave this
    // reference dangling.
    auto& object = root[kWrapperKey];
    object["version"] = kFileVersion;
    if (!theme.name.empty()) {
        object[kNameKey] = theme.name;
    }
    if (!theme.libraryId.empty()) {
        object[kIdKey] = theme.libraryId;
    }
    for (const PairHalf& half : kPairHalves) {
        for (int i = 0; i < kKnobPairCount; ++i) {
            object[half.Key(i)] = ColorText((theme.*half.colors)[i], kRgbDigits);
        }
    }
    for (std::size_t i = 0; i < kKnobKindCount; ++i) {
        object[std::string(ThemeKnobKeys[i].key)] = theme.knobColorIndex[i];
    }
    for (std::size_t i = 0; i < kThemeColorCount; ++i) {
        object[std::string(ThemeColorKeys[i].key)] = RgbaText(theme.colors[i]);
    }
    object[kRadiusKey] = theme.topbarButtonRadius;
    if (theme.image) {
        object[kImageKey] = DataUrlHeader(theme.image->mimeType) + Base64Encode(theme.image->bytes);
    }
    return JsonToText(root, kIndent);
}

std::optional<ParsedTheme> ParseThemeJson(std::string_view text, const Theme& fallback) {
    const auto root = ParseJsonObject(text);
    if (!root) {
        return std::nullopt;
    }
    const Json* wrapped = FindObject(*root, kWrapperKey);
    const Json& object = wrapped != nullptr ? *wrapped : *root;

    ParsedTheme parsed{fallback};
    parsed.theme.name = FindString(object, kNameKey).value_or("");
    parsed.theme.libraryId = FindString(object, kIdKey).value_or("");
    // A picture key with an unusable value keeps the fallback's picture; only an absent key clears
    // it.
    if (FindMember(object, kImageKey) == nullptr) {
        parsed.theme.image.reset();
    }
    parsed.count = ReadLook(object, parsed.theme);
    return parsed;
}

std::optional<std::uint32_t> ParseThemeColorRgb(const Json& value) {
    return ParseHexColor(value, kRgbDigits);
}

std::optional<std::uint32_t> ParseThemeColorRgba(const Json& value) {
    const auto rgb = ParseThemeColorRgb(value);
    // The two forms differ in length, so a text can match only one of them. "#112233" becomes
    // 0x112233FF.
    return rgb ? *rgb << 8 | kOpaque : ParseHexColor(value, kRgbaDigits);
}

std::optional<ThemeImage> ParseImageDataUrl(std::string_view url) {
    for (const char* mimeType : {"image/png", "image/jpeg"}) {
        const std::string header = DataUrlHeader(mimeType);
        // The match is exact, so the kind must be in lower case and no parameter may stand before
        // ";base64,".
        if (url.starts_with(header)) {
            if (auto bytes = Base64Decode(url.substr(header.size())); bytes && !bytes->empty()) {
                return ThemeImage{std::move(*bytes), mimeType};
            }
        }
    }
    return std::nullopt;
}

}  // namespace kuv::vst3::winui
