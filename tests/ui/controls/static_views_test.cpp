/*
 * Checks the views that only draw or display: spaced text, the level meter, the background picture
 * and the logo. Most checks render offscreen and compare single pixels or the bounds of the ink,
 * so the sample points depend on the sizes chosen in each test.
 */
#include <gmock/gmock.h>
#include <vstgui/lib/coffscreencontext.h>

#include "support/ui/test_frame.h"
#include "ui/controls/background.h"
#include "ui/controls/colors.h"
#include "ui/controls/decorations.h"
#include "ui/controls/drawing.h"
#include "ui/controls/rec_meter.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

TEST(SpacedText, StepsByCharacterAndNotByByte) {
    const auto draw = [](double spacing) {
        return test::Picture({100, 30}, 1,
                             [&](CDrawContext& context) {
                                 DrawLabelText(context, "é…", {0, 0, 100, 30}, MakeSegoeUiFont(20),
                                               Rgb(0xFFFFFF), spacing, kLeftText);
                             })
            .InkBounds()
            .getWidth();
    };
    // Two characters have one gap, so a spacing of 10 adds 10. In UTF-8 they take five bytes, and
    // stepping by byte would add up to 40.
    EXPECT_NEAR(draw(10), draw(0) + 10, 1);
}

TEST(RecMeter, LightsSegmentsFromFourDecibelsBelowTheirMarks) {
    test::TestFrame frame;
    auto& meter = frame.Add<RecMeter>(CRect(), CRect(), CRect(), CRect(), 1.0, 1.0);
    meter.SetActive(true);
    // The lowest segment lights at exactly -19 and not at -19.1, so the limit itself counts as
    // reached.
    for (const auto& [levelDb, lit] : {std::pair{-19.1, 0}, {-19, 1}, {0, 6}, {1, 7}}) {
        meter.SetLevelDb(levelDb);
        EXPECT_EQ(meter.LitSegments(), lit) << levelDb;
    }
    meter.SetActive(false);
    // The level still stands at 1 dB; being inactive is enough to darken all segments.
    EXPECT_EQ(meter.LitSegments(), 0);
}

TEST(Background, ScalesAPictureToItsWidthAndCentresOnlyATallOne) {
    constexpr CColor kTop = Rgb(0xFF0000);
    constexpr CColor kBottom = Rgb(0x0000FF);
    test::TestFrame frame(100, 100);
    auto& background = frame.Add<Background>(CRect(0, 0, 100, 100), 10.0);
    const auto show = [&](double height) {
        background.SetBitmap(
            VSTGUI::renderBitmapOffscreen({50, height}, 1, [&](CDrawContext& context) {
                // The whole picture gets the bottom colour first, and the top half is then painted
                // over it.
                FillRect(context, {0, 0, 50, height}, kBottom);
                FillRect(context, {0, 0, 50, height / 2}, kTop);
            }));
        return frame.Render();
    };
    // A width of 50 is doubled to 100, so the height of 20 becomes 40. The picture starts at the
    // top, its colours meet at y = 20, and below 40 the palette's background shows.
    const auto low = show(20);
    EXPECT_EQ(low.At({90, 5}), kTop);
    EXPECT_EQ(low.At({90, 35}), kBottom);
    EXPECT_EQ(low.At({90, 45}), PaletteColor(ThemeColor::Bg));
    // Here the doubled height is 400 in a view of 100. Centring puts the colour change at y = 50;
    // aligned to the top it would be at 200 and out of sight.
    const auto tall = show(200);
    EXPECT_EQ(tall.At({90, 45}), kTop);
    EXPECT_EQ(tall.At({90, 55}), kBottom);
}

TEST(LogoMark, FillsItsWidthAndIsCentredVertically) {
    test::TestFrame frame(400, 200);
    frame.Add<LogoMark>(CRect(10, 0, 313, 200), Rgb(0xFFFFFF));
    // The ink is 303 x 80, with 60 units free above and below.
    EXPECT_EQ(frame.Render().InkBounds(), CRect(10, 60, 313, 140));
}

}  // namespace

}  // namespace kuv::vst3::winui
