/*
 * Checks the dialogs' text helpers: wrapping a message, cutting a name to a width, labelling a
 * level in decibels and shortening an address. The cases share nothing. Only the ellipsis case
 * needs a drawing context, because it measures widths in a real font.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <vstgui/lib/cdrawcontext.h>

#include "support/ui/test_frame.h"
#include "ui/controls/colors.h"
#include "ui/controls/text.h"
#include "ui/dialogs/fitted_text.h"
#include "ui/dialogs/level_bar.h"
#include "ui/dialogs/shown_address.h"
#include "ui/dialogs/wrap_text.h"

namespace kuv::vst3::winui {
namespace {

using Lines = std::vector<std::string>;

TEST(WrapText, BreaksAtNewlinesAndBeforeTheWordThatDoesNotFit) {
    // A line holds 46 characters: 40 + 1 + 5 fit, and one more digit moves the number down. A
    // longer word stays whole on its own line, and closing newlines add no empty lines.
    const std::string forty(40, 'a');
    const std::string sixty(60, 'b');
    for (const auto& [text, lines] :
         std::vector<std::pair<std::string, Lines>>{{"", {}},
                                                    {forty + " 12345", {forty + " 12345"}},
                                                    {forty + " 123456", {forty, "123456"}},
                                                    {"x " + sixty + " y", {"x", sixty, "y"}},
                                                    {"  a  b", {"a  b"}},
                                                    {"a\n\nb\n\n", {"a", "", "b"}}}) {
        EXPECT_EQ(WrapText(text), lines) << text;
    }
}

TEST(EllipsizeText, KeepsAsManyWholeCharactersAsFit) {
    const test::TestFrame toolkit;
    const test::Picture picture({1, 1}, 1, [](CDrawContext& context) {
        SetTextStyle(context, MakeSegoeUiFont(14), Rgb(0xFFFFFF));
        // Each ä is two bytes in UTF-8, so a cut counted in bytes could split one.
        const std::string name = "ääääääää";
        const double threeAndEllipsis = TextWidth(context, "äää…");
        EXPECT_EQ(EllipsizeText(context, name, TextWidth(context, name)), name);
        EXPECT_EQ(EllipsizeText(context, name, threeAndEllipsis), "äää…");
        EXPECT_EQ(EllipsizeText(context, name, threeAndEllipsis - 1), "ää…");
        // The ellipsis comes back even when it is itself too wide.
        EXPECT_EQ(EllipsizeText(context, name, 1), "…");
        EXPECT_EQ(EllipsizeText(context, name, SpacedTextWidth(context, "ää…", 9), 9), "ää…");
    });
}

TEST(FormatLevelDb, GivesTheGainOfTheLevel) {
    // The gain is 20 * log10(level / 100): 71 gives -2.97, shown as -3.0, and 0 is written as
    // minus infinity.
    for (const auto& [level, text] :
         {std::pair{0, "-inf dB"}, {1, "-40.0 dB"}, {71, "-3.0 dB"}, {100, "0.0 dB"}}) {
        EXPECT_EQ(FormatLevelDb(level), text);
    }
}

TEST(ShownAddress, DropsTheSchemeAndTheClosingSlash) {
    EXPECT_EQ(ShownAddress("https://a.example/b/"), "a.example/b");
    EXPECT_EQ(ShownAddress("mailto:a@b.example"), "a@b.example");
}

}  // namespace
}  // namespace kuv::vst3::winui
