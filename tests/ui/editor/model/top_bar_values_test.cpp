/*
 * Checks the numbers and texts of the top bar: the master knob's curve in both directions, the
 * wording of values in the status line, and the time after which that line clears. A fake feedback
 * object catches the formatted texts, and times are passed in as plain numbers.
 */
#include <cstdint>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "support/decimal_comma_locale.h"
#include "support/editor/fake_feedback.h"
#include "ui/editor/model/master_knob.h"
#include "ui/editor/model/status_line.h"
#include "ui/editor/model/status_texts.h"

namespace kuv::vst3 {
namespace {

using test::FakeFeedback;

TEST(MasterKnob, FollowsItsCurveAndFindsEveryDecibelAgain) {
    // Values outside 0 to 1000 are held to the ends of the curve, so -5 gives -48 dB and 2000
    // gives 12 dB.
    for (const auto& [value, db] :
         {std::pair{-5, -48}, {0, -48}, {250, -14}, {500, 0}, {750, 6}, {1000, 12}, {2000, 12}}) {
        EXPECT_EQ(MasterDbFromKnob(value), db) << "knob " << value;
    }
    EXPECT_EQ(MasterKnobFromDb(-12), 281);
    // The knob's whole steps are too coarse for -47 dB alone.
    for (int db = -46; db <= 12; ++db) {
        EXPECT_EQ(MasterDbFromKnob(MasterKnobFromDb(db)), db);
    }
}

TEST(StatusTexts, NameTheControlAndFormatItsValue) {
    // Sample positions are in thousandths, so 505 reads as 50.5%. Decibels carry a sign even at 0,
    // and a tag without a text of its own gives two empty strings.
    for (const auto& [tag, value, title, text] :
         {std::tuple{Tag::SampleStart, 505, "START", "50.5%"},
          {Tag::SampleEnd, 1000, "END", "100.0%"},
          {Tag::MasterVolume, 0, "VOLUME", "+0 dB"},
          {Tag::MasterVolume, -48, "VOLUME", "-48 dB"},
          {Tag::Channel, 16, "MIDI CHANNEL", "16"},
          {Tag::SlotKnob, 3, "", ""}}) {
        FakeFeedback feedback;
        FormatParamValue(feedback, tag, value);
        EXPECT_EQ(feedback.status, FakeFeedback::Texts(title, text));
    }
}

TEST(StatusTexts, UndoMemoryTurnsToMegabytesAtAMillionBytesUnderAnyLocale) {
    // A locale-aware formatter would write "1,0 MB" here.
    const test::DecimalCommaLocale locale;
    for (const auto& [bytes, text] : {std::pair{std::uint64_t{0}, "undo/redo 0 KB"},
                                      {999'999, "undo/redo 1000 KB"},
                                      {1'000'000, "undo/redo 1.0 MB"},
                                      {28'800'000, "undo/redo 28.8 MB"}}) {
        EXPECT_EQ(UndoMemoryText(bytes), text) << bytes << " bytes";
    }
}

TEST(StatusLine, ClearsThreeSecondsAfterItWasLastShown) {
    StatusLine line;
    line.Show("PAN", "50", 1000);
    // Showing the same text again restarts the three seconds, so it stays until 5000 and not 4000.
    line.Show("PAN", "50", 2000);
    line.ClearIfExpired(4999);
    EXPECT_EQ(line.Title(), "PAN");
    line.ClearIfExpired(5000);
    EXPECT_EQ(line.Title() + line.Value(), "");
}

}  // namespace
}  // namespace kuv::vst3
