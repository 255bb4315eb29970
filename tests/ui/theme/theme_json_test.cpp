/*
 * Checks the text form of a theme in both directions, then the palette resolved from a theme. The
 * parser takes a fallback theme and returns the result with a count of the values it accepted.
 * Passing an empty Theme shows that the text alone carries everything; passing a filled one shows
 * what is kept from it and what is not.
 */
#include "ui/theme/theme_json.h"

#include <gmock/gmock.h>

#include "document/json.h"
#include "support/decimal_comma_locale.h"
#include "ui/theme/palette.h"

namespace kuv::vst3::winui {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

Theme MakePicturedTheme() {
    Theme theme = MakeDefaultTheme();
    theme.name = "Café";
    theme.libraryId = "03.Café";
    // The leading zeros must survive: this is written as #00000f, under the key color10 because
    // the keys count from 1.
    theme.color[9] = 0x00000F;
    theme.dial[0] = 0xABCDEF;
    theme.knobColorIndex[15] = 10;
    // Laid out as RRGGBBAA: red 0, green 1, blue 2, alpha 0x80.
    theme.colors[0] = 0x00010280;
    theme.topbarButtonRadius = 3.5;
    theme.image = ThemeImage{{1, 2, 3}, "image/png"};
    return theme;
}

TEST(ThemeJson, WritesTheFileFormatAndReadsItBack) {
    const Theme theme = MakePicturedTheme();
    const std::string text = ThemeToJson(theme);
    EXPECT_THAT(text,
                StartsWith("{\n  \"theme\": {\n    \"version\": 1,\n    \"name\": \"Café\",\n"));
    for (const char* entry : {R"("color10": "#00000f")", R"("bg": "#00010280")",
                              R"("panel_bg": "#141518")", R"("data:image/png;base64,AQID")"}) {
        EXPECT_THAT(text, HasSubstr(entry));
    }
    const auto parsed = ParseThemeJson(text, Theme{}).value();
    EXPECT_TRUE(ThemesEqual(parsed.theme, theme));
    EXPECT_EQ(parsed.theme.libraryId, theme.libraryId);
    EXPECT_EQ(parsed.count, 20 + 16 + 97 + 2);
}

TEST(ThemeJson, ColoursTakeHexadecimalDigitsOnly) {
    EXPECT_EQ(ParseThemeColorRgba("# aB cd EF"), 0xABCDEFFFU);
    EXPECT_EQ(ParseThemeColorRgba("#abcdef01"), 0xABCDEF01U);
    EXPECT_FALSE(ParseThemeColorRgb("#abcdef01"));
    // Several of these have six characters after the hash, so a check of the length alone,
    // followed by a number parser that takes signs or 0x, would let them in.
    for (const char* text : {"#12345", "1234567", "#-12345", "#+12345", "#0x1234", "#12345g", ""}) {
        EXPECT_FALSE(ParseThemeColorRgba(text)) << text;
    }
}

TEST(ThemeJson, MalformedValuesKeepTheFallbackAndDoNotCount) {
    const Theme fallback = MakePicturedTheme();
    for (const char* image : {"7", R"("data:image/gif;base64,AQID")", R"("data:image/png;base64,")",
                              R"("data:image/png;base64,A*")"}) {
        const std::string text =
            R"({"knob_input": 4.5, "knob_pan": 0, "knob_hpf": 11, "knob_lpf": "4", "bg": 1,
            "topbar_button_radius": "1", "background_image": )" +
            std::string(image) + "}";
        const auto parsed = ParseThemeJson(text, fallback).value();
        EXPECT_EQ(parsed.count, 0) << image;
        EXPECT_TRUE(ThemesEqual(parsed.theme, fallback)) << image;
    }
    EXPECT_FALSE(ParseThemeJson("[]", fallback));
}

TEST(ThemeJson, ReadsABareObjectWhichHasNoNameOrPicture) {
    // Since "theme" is not an object here, the outer object is read as the theme. 4.0 counts as
    // the whole number 4, and 30 counts too, although it is cut to 14.
    const auto [theme, count] =
        ParseThemeJson(R"({"theme": 1, "knob_input": 4.0, "topbar_button_radius": 30})",
                       MakePicturedTheme())
            .value();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(theme.knobColorIndex[0], 4);
    EXPECT_EQ(theme.topbarButtonRadius, 14.0);
    EXPECT_EQ(theme.name, "");
    EXPECT_FALSE(theme.image);
}

TEST(ThemeJson, ALocaleWithDecimalCommasChangesNeitherTheTextNorTheTheme) {
    Theme theme = MakePicturedTheme();
    theme.topbarButtonRadius = 2.75;
    const std::string text = ThemeToJson(theme);
    // Set only after the first text was written. With a decimal comma, 2.75 could come out as
    // 2,75, or be read back as 2.
    const test::DecimalCommaLocale locale;
    EXPECT_EQ(ThemeToJson(theme), text);
    EXPECT_THAT(text, HasSubstr(R"("topbar_button_radius": 2.75)"));
    const auto parsed = ParseThemeJson(text, Theme{}).value();
    EXPECT_TRUE(ThemesEqual(parsed.theme, theme));
}

TEST(Palette, SplitsColoursAndClampsPairNumbers) {
    Theme theme = MakePicturedTheme();
    theme.knobColorIndex[0] = -3;
    theme.knobColorIndex[1] = 11;
    const ThemePalette palette = ResolveThemePalette(theme);
    EXPECT_EQ(palette.colors[0], (Rgba{0, 1, 2, 0x80}));
    // Pair numbers run from 1 to 10, and pair n takes entry n - 1. So -3 becomes 1 and gives
    // dial[0], and 11 becomes 10 and gives color[9].
    EXPECT_EQ(palette.knobDial[0], (Rgba{0xAB, 0xCD, 0xEF}));
    EXPECT_EQ(palette.knobRing[1], (Rgba{0, 0, 0x0F}));
    EXPECT_EQ(palette.knobRing[2], (Rgba{0x6E, 0x71, 0x79}));
    EXPECT_TRUE(palette.hasBackgroundImage);
}

}  // namespace

}  // namespace kuv::vst3::winui
