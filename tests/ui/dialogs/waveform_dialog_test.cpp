/*
 * Drives the waveform dialog with pointer and wheel input and compares its reports, its visible
 * sample range and its pixels. The fixture opens it on 7792 samples with the markers at 1000 and
 * 6000, so the whole wave is in view and distances convert easily: 10 pixels are 100 samples. A
 * test that zooms changes that ratio for the steps after it.
 */
#include "ui/dialogs/waveform_dialog.h"

#include <climits>

#include "ui/dialogs/dialog_rig.h"

namespace kuv::vst3::winui {
namespace {

// The wave box spans (122.4, 282.25) to (901.6, 406.25): ten of these samples to a pixel.
constexpr int kSampleCount = 7792;
constexpr double kLeft = 122.4;
constexpr double kRight = 901.6;
constexpr double kMiddle = 512;
// Flags sit in the 18 pixels above the wave, which itself reaches 53 pixels either side of kWaveY,
// from 300.25 to 406.25.
constexpr double kFlagY = 290;
constexpr double kWaveY = 353.25;
constexpr CPoint kPlayButton{160, 480};
constexpr CPoint kGainBox{340, 453};
constexpr CPoint kLevelBar{160, 427};

class WaveformDialogTest : public testing::Test, protected DialogRig<WaveformDialog> {
protected:
    WaveformDialogTest() {
        Watch(dialog.onClosed, "closed");
        Watch(dialog.onUndo, "undo");
        Watch(dialog.onRedo, "redo");
        Watch(dialog.onClearHistory, "clear");
        Watch(dialog.onSaveSelection, "save");
        Watch(dialog.onTrimStart, "start");
        Watch(dialog.onTrimEnd, "end");
        Watch(dialog.onPlay, "play");
        Watch(dialog.onPreviewLevel, "level");
        Watch(dialog.onGain, "gain");
        Watch(dialog.onResample, "resample");
        Watch(dialog.onQuarterOctaveDown, "down");
        Watch(dialog.onCrop, "crop");
        // The clock stands still, so a second click on the same control comes in time to be a
        // double click.
        dialog.doubleClick.nowMs = [] { return 0.0; };
        dialog.SetRange(kSampleCount, 1000, 6000);
        dialog.Open();
    }

    void ExpectView(double first, double length) const {
        EXPECT_NEAR(dialog.ComputeView().first, first, 1e-6);
        EXPECT_NEAR(dialog.ComputeView().length, length, 1e-6);
    }
};

TEST_F(WaveformDialogTest, ReportsEachButton) {
    ExpectClicks({{{480, 252}, ""},
                  {{630, 252}, "save"},
                  {{740, 252}, "undo"},
                  {{790, 252}, "redo"},
                  {{295, 496}, "resample 20000"},
                  {{600, 496}, "resample 8000"},
                  {{613, 496}, "down"},
                  {{832, 496}, "crop"}});
    dialog.SetInfo(false, false, "undo/redo 20.0 MB", UndoMemoryLevel::High);
    // At 16000 Hz the dialog still offers 10000, while the clicks at 330 and 410 report nothing.
    dialog.SetSample({}, 16000);
    ExpectClicks({{{480, 252}, "clear"},
                  {{330, 496}, ""},
                  {{410, 496}, ""},
                  {{490, 496}, "resample 10000"},
                  {{860, 252}, "closed"}});
}

TEST_F(WaveformDialogTest, PlayIsLetGoHoweverThePressEnds) {
    const Reports heldOnce{"play 1", "play 0"};
    EXPECT_EQ(Drag(kPlayButton, kOutside), heldOnce);

    frame.Press(kPlayButton);
    frame.CancelPress();
    EXPECT_EQ(Take(), heldOnce);

    // Closing lets go of the key, and the late release must not report it again.
    frame.Press(kPlayButton);
    dialog.Close();
    frame.Release(kPlayButton);
    EXPECT_EQ(Take(), heldOnce);
}

TEST_F(WaveformDialogTest, AMarkerFollowsThePointerWithoutJumpingToIt) {
    // The marker is at pixel 100 and is gripped 20 pixels to its right. That offset is kept, so 30
    // pixels of travel give 1000 + 300, not the sample under the pointer.
    EXPECT_EQ(Drag({kLeft + 120, kFlagY}, {kLeft + 150, kWaveY}),
              (Reports{"start 1000", "start 1300"}));
    // The pointer leaves the box on the right, so the end stops at the sample count.
    EXPECT_EQ(Drag({kLeft + 590, kFlagY}, {1020, kFlagY}), (Reports{"end 6000", "end 7792"}));
    ExpectClicks({{{kLeft + 123, kFlagY}, ""}, {{kLeft + 100, kWaveY}, ""}});
}

TEST_F(WaveformDialogTest, OfTwoMarkersAtOneEndTheOneThatCanMoveIsTaken) {
    // The start can still move left here, whereas the end has nowhere to go. At the left edge it
    // is the other way round.
    dialog.SetRange(kSampleCount, kSampleCount - 1, kSampleCount);
    ExpectClicks({{{kRight - 5, kFlagY}, "start 7791"}});
    dialog.SetRange(kSampleCount, 0, 1);
    ExpectClicks({{{kLeft + 5, kFlagY}, "end 1"}});
}

TEST_F(WaveformDialogTest, AMarkerOutOfViewIsTakenAtItsHintFlag) {
    frame.Wheel({kMiddle, kWaveY}, 12);
    // Six notches halve the view, so twelve leave 7792 / 4 = 1948 samples about 3896, at 2.5 to a
    // pixel. Both markers are outside, and a grip on a hint flag brings the marker to the pointer:
    // 2922 + 20 * 2.5 = 2972.
    ExpectView(2922, 1948);
    ExpectClicks({{{kLeft + 20, kFlagY}, "start 2972"}, {{kRight - 20, kFlagY}, "end 4820"}});
}

TEST_F(WaveformDialogTest, TheWheelZoomsAboutThePointerDownToSixteenSamples) {
    const CPoint atSample2000(kLeft + 200, kWaveY);
    frame.Wheel(atSample2000, 6);
    // Sample 2000 stays 200 pixels from the left, now at 5 samples each: 2000 - 1000 = 1000.
    ExpectView(1000, kSampleCount / 2);
    frame.Wheel(atSample2000, 100);
    EXPECT_NEAR(dialog.ComputeView().length, 16, 1e-6);
    frame.Wheel(atSample2000, -200);
    ExpectView(0, kSampleCount);
}

TEST_F(WaveformDialogTest, DraggingDownZoomsAndSidewaysPans) {
    // Ten pixels down are not yet enough to zoom, while 74 halve the view.
    frame.Drag({kMiddle, kWaveY}, {kMiddle, kWaveY + 10});
    ExpectView(0, kSampleCount);
    frame.Drag({kMiddle, kWaveY}, {kMiddle, kWaveY + 74});
    ExpectView(1948, 3896);
    frame.Drag({kMiddle, kWaveY}, {kMiddle + 100, kWaveY});
    ExpectView(1448, 3896);
    // 512 pixels at 5 samples would lead to 1448 + 2560 = 4008, but the view stops where its end
    // meets the last sample, at 7792 - 3896.
    frame.Drag({kMiddle, kWaveY}, {0, kWaveY});
    ExpectView(3896, 3896);
}

TEST_F(WaveformDialogTest, ADoubleClickOrANewLengthShowsAllButNewPointsDoNot) {
    frame.Wheel({kMiddle, kWaveY}, 6);
    dialog.SetRange(kSampleCount, 5, 10);
    ExpectView(1948, 3896);
    frame.PressAgain({kMiddle, kWaveY});
    frame.Release({kMiddle, kWaveY});
    ExpectView(0, kSampleCount);

    frame.Wheel({kMiddle, kWaveY}, 6);
    dialog.SetRange(500, 5, 10);
    ExpectView(0, 500);
}

TEST_F(WaveformDialogTest, TheGainMovesOneDecibelInTenPixelsAndResetsOnADoubleClick) {
    dialog.SetGain(3);
    EXPECT_EQ(Drag(kGainBox, kGainBox + CPoint(0, -40)), Reports{"gain 7"});
    // 200 pixels down ask for 20 dB less, and the gain stops at -12.
    EXPECT_EQ(Drag(kGainBox, kGainBox + CPoint(0, 200)), Reports{"gain -12"});
    ExpectClicks({{kGainBox, ""}, {kGainBox, "gain 0"}});
}

TEST_F(WaveformDialogTest, TheLevelBarTakesInputOnlyWhileShown) {
    EXPECT_EQ(Drag(kLevelBar, kLevelBar + CPoint(30, 0)), Reports{});
    dialog.SetPreviewLevel(50, true);
    frame.Wheel(kLevelBar, -1);
    // The wheel's report is still waiting when Drag collects: 48 comes from the notch, 70 from the
    // drag.
    EXPECT_EQ(Drag(kLevelBar, kLevelBar + CPoint(30, 0)), (Reports{"level 48", "level 70"}));
    ExpectClicks({{kLevelBar, ""}, {kLevelBar, "level 71"}});
}

TEST_F(WaveformDialogTest, DrawsTheWaveWithItsGain) {
    std::vector<float> samples(kSampleCount, 0.25F);
    // Neighbours alternate in sign, so each pixel column of ten samples spans both peaks.
    for (std::size_t index = 0; index < samples.size(); index += 2) {
        samples[index] = -0.25F;
    }
    dialog.SetSample(samples, 48000);
    // Full scale is 53 pixels from the centre line.
    const auto reaches = [&](double level) {
        return frame.Render().At({kMiddle, kWaveY - 53 * level}) != CColor(0x0F, 0x12, 0x14);
    };
    EXPECT_TRUE(reaches(0.2));
    EXPECT_FALSE(reaches(0.3));
    // 6 dB roughly doubles the level, from 0.25 to 0.5.
    dialog.SetGain(6);
    EXPECT_TRUE(reaches(0.45));
    EXPECT_FALSE(reaches(0.55));
}

TEST_F(WaveformDialogTest, AStoredLengthBeyondTheSamplesHeldIsSafeAtEveryZoom) {
    const CPoint fullScale(kMiddle, kWaveY - 50);
    for (const std::size_t held : {0, 1, 100}) {
        // The distance between these points does not fit an int, and the length is far beyond the
        // samples held.
        dialog.SetRange(INT_MAX, INT_MIN, INT_MAX);
        dialog.SetSample(std::vector<float>(held), 48000);
        for (int zooms = 0; zooms < 4; ++zooms) {
            EXPECT_EQ(frame.Render().At(fullScale), CColor(0x0F, 0x12, 0x14));
            // From the full length, 60 notches are ten halvings: about 2^31 samples, then 2^21,
            // 2^11 and the floor of 16.
            frame.Wheel({kMiddle, kWaveY}, 60);
        }
    }
}

}  // namespace
}  // namespace kuv::vst3::winui
