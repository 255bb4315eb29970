/*
 * Drives the preset browser and the sample loader, which share a layout of a folder list beside a
 * file list, by clicking fixed points in the editor. Watch turns each callback into a line of text
 * such as "preset 1", so a test compares what a click reported with what was expected. Clicks and
 * drags empty the report log as they go. The wheel and EnsureRowVisible move a list under the
 * fixed points, which is why the same point can name different rows.
 */
#include "ui/controls/dialog_colors.h"
#include "ui/dialogs/dialog_rig.h"
#include "ui/dialogs/load_sample_dialog.h"
#include "ui/dialogs/preset_browser.h"

namespace kuv::vst3::winui {
namespace {

// The panel spans (102.4, 94.25) to (921.6, 659.75), and its columns meet at x = 431.
constexpr double kListTop = 186.25;
// The list is 465.5 high and a row 36, so nearly 13 rows fit and one is cut off.
constexpr double kListBottom = 651.75;
constexpr double kFolderX = 200;
constexpr double kFolderMarkX = 410;
constexpr double kFileX = 600;
constexpr double kFileMarkX = 828;
constexpr CPoint kCloseButton{860, 120};
constexpr CPoint kFolderButton{400, 166};
constexpr CPoint kPathLink{500, 166};
constexpr CPoint kSaveButton{760, 120};
constexpr CPoint kLevelBar{760, 120};

/// In the nth row under the column headers.
constexpr CPoint Row(double x, int n) {
    // Half a row is added to hit its middle. The row counts from the top of the visible list, not
    // from the first item.
    return {x, kListTop + 36 * n + 18};
}

std::vector<BrowserRow> PlainRows(int count) {
    std::vector<BrowserRow> rows;
    for (int index = 0; index < count; ++index) {
        rows.push_back({.label = "row " + std::to_string(index)});
    }
    return rows;
}

// Covers the cases that must be told apart: a row without a delete mark, and a file and a folder
// of the same name.
std::vector<BrowserRow> MixedRows() {
    return {{.label = "fixed"},
            {.label = "mine", .deletable = true},
            {.label = "mine", .isFolder = true, .deletable = true}};
}

class PresetBrowserTest : public testing::Test, protected DialogRig<PresetBrowser> {
protected:
    PresetBrowserTest() {
        Watch(dialog.onFolderClicked, "folder");
        Watch(dialog.onDeleteFolder, "delete folder");
        Watch(dialog.onPresetClicked, "preset");
        Watch(dialog.onDeletePreset, "delete preset");
        Watch(dialog.onNewFolder, "new");
        Watch(dialog.onFolderUp, "up");
        Watch(dialog.onSave, "save");
        Watch(dialog.onDefault, "default");
        Watch(dialog.onClosed, "closed");
    }

    void Open(PresetBrowserMode mode, const std::vector<BrowserRow>& rows) {
        // Both lists get the same rows, with folder 0 and the name "mine" selected.
        dialog.SetSaveLists(mode, rows, rows, 0, "mine");
    }
};

TEST_F(PresetBrowserTest, TellsRowsFromTheirDeleteMarks) {
    Open(PresetBrowserMode::Load, MixedRows());
    // Where a row has no delete mark, a click at the mark's place counts as a click on the row.
    // That holds for "fixed" and, in the file list, for the folder in row 2.
    ExpectClicks({{Row(kFolderMarkX, 0), "folder 0"},
                  {Row(kFolderX, 1), "folder 1"},
                  {Row(kFolderMarkX, 1), "delete folder 1"},
                  {Row(kFileMarkX, 0), "preset 0"},
                  {Row(kFileX, 1), "preset 1"},
                  {Row(kFileMarkX, 1), "delete preset 1"},
                  {Row(kFileMarkX, 2), "preset 2"},
                  {Row(kFileX, 3), ""},
                  {kSaveButton, ""},
                  {kFolderButton, "new"}});
    EXPECT_EQ(Drag(Row(kFileX, 0), Row(kFileX, 1)), Reports{});
    // Row and delete mark are separate targets, so a press on one and a release on the other does
    // nothing even within a row.
    EXPECT_EQ(Drag(Row(kFileX, 1), Row(kFileMarkX, 1)), Reports{});
    EXPECT_EQ(Click(kCloseButton), Reports{"closed"});
}

TEST_F(PresetBrowserTest, HighlightsTheSelectionButNoFolderOfTheSameName) {
    Open(PresetBrowserMode::Load, MixedRows());
    const test::Picture picture = frame.Render();
    EXPECT_EQ(picture.At(Row(300, 0)), DialogColors::accent);
    EXPECT_EQ(picture.At(Row(300, 1)), DialogColors::panel);
    EXPECT_EQ(picture.At(Row(kFileX, 1)), DialogColors::accent);
    EXPECT_EQ(picture.At(Row(kFileX, 2)), DialogColors::panel);
}

TEST_F(PresetBrowserTest, TheFactoryLibraryGoesUpOnlyWhereItCan) {
    Open(PresetBrowserMode::Load, MixedRows());
    dialog.SetMode(true, false, "Factory");
    // Row 0 is taken even when there is no way up, so the first preset is in row 1 and is still
    // reported as 0.
    ExpectClicks({{Row(kFileX, 0), ""}, {kPathLink, ""}, {Row(kFileX, 1), "preset 0"}});
    dialog.SetMode(true, true, "Factory");
    // The path link reaches x = 500 but ends before 533.
    ExpectClicks({{Row(kFileX, 0), "up"}, {kPathLink, "up"}, {{533, 166}, ""}});
}

TEST_F(PresetBrowserTest, AnyClickButOnSaveDisarmsTheOverwrite) {
    Open(PresetBrowserMode::Save, MixedRows());
    dialog.SetOverwriteArmed(true);
    // Neither a click on Save nor one at a point that reports nothing disarms the overwrite; the
    // click on Default does.
    ExpectClicks({{kSaveButton, "save"}, {{300, 120}, ""}});
    EXPECT_TRUE(dialog.IsOverwriteArmed());
    ExpectClicks({{{500, 120}, "default"}});
    EXPECT_FALSE(dialog.IsOverwriteArmed());

    dialog.SetOverwriteArmed(true);
    dialog.Close();
    Open(PresetBrowserMode::Save, MixedRows());
    // An armed overwrite must not outlive a close and a new open, or the first Save afterwards
    // would already count as confirmed.
    EXPECT_FALSE(dialog.IsOverwriteArmed());
}

TEST_F(PresetBrowserTest, TheWheelScrollsTheListUnderItBetweenItsEnds) {
    Open(PresetBrowserMode::Load, PlainRows(30));
    EXPECT_FALSE(frame.Wheel(kPathLink, -1));
    // Two notches down move this list by two rows. The folder list has its own offset and stays at
    // its top when turned up.
    EXPECT_TRUE(frame.Wheel(Row(kFileX, 0), -2));
    frame.Wheel(Row(kFolderX, 0), 2);
    ExpectClicks({{Row(kFileX, 0), "preset 2"}, {Row(kFolderX, 0), "folder 0"}});
    frame.Wheel(Row(kFolderX, 0), -100);
    // However far the wheel turns, the last row ends at the bottom edge of the list, so a point 35
    // above that edge is still in it.
    ExpectClicks({{{kFolderX, kListBottom - 35}, "folder 29"}});
}

TEST_F(PresetBrowserTest, ScrollsJustEnoughToShowARowAndClipsTheRest) {
    dialog.SetSaveLists(PresetBrowserMode::Load, {}, PlainRows(30), -1, "row 17");
    // Row 20 ends at 21 x 36 = 756, so the offset becomes 756 - 465.5 = 290.5. Row 10, at 360, is
    // then in view already and moves nothing.
    dialog.EnsureRowVisible(20);
    dialog.EnsureRowVisible(10);
    ExpectClicks(
        {{{kFileX, kListBottom - 35}, "preset 20"}, {{kFileX, kListBottom - 1}, "preset 20"}});
    // Row 5 starts at 180, above the offset, so it is brought to the top edge.
    dialog.EnsureRowVisible(5);
    ExpectClicks({{{kFileX, kListTop}, "preset 5"}, {{kFileX, kListTop + 35}, "preset 5"}});

    const test::Picture picture = frame.Render();
    // At offset 180 the selected row 17 covers 432 to 468 from the list's top, but the list ends
    // at 465.5. Its last 2.5 units must be cut off, which the next sample checks.
    EXPECT_EQ(picture.At({kFileX, kListBottom - 2}), DialogColors::accent);
    EXPECT_EQ(picture.At({kFileX, kListBottom + 1.5}), DialogColors::panel);
}

TEST_F(PresetBrowserTest, NewRowsKeepTheScrollOffsetAsFarAsTheyReach) {
    Open(PresetBrowserMode::Load, PlainRows(30));
    frame.Wheel(Row(kFileX, 0), -10);
    // The offset of 360 still fits, as 29 rows allow up to 29 x 36 - 465.5 = 578.5. Two rows need
    // no scrolling, so it falls back to 0.
    dialog.SetLists({}, PlainRows(29), 0, "");
    ExpectClicks({{Row(kFileX, 0), "preset 10"}});
    dialog.SetLists({}, PlainRows(2), 0, "");
    ExpectClicks({{Row(kFileX, 0), "preset 0"}});
}

class LoadSampleDialogTest : public testing::Test, protected DialogRig<LoadSampleDialog> {
protected:
    LoadSampleDialogTest() {
        Watch(dialog.onFolderClicked, "folder");
        Watch(dialog.onRemoveFolder, "remove");
        Watch(dialog.onAddFolder, "add");
        Watch(dialog.onFileClicked, "file");
        Watch(dialog.onDeleteRecording, "delete");
        Watch(dialog.onFolderUp, "up");
        Watch(dialog.onChannelToggle, "channel");
        Watch(dialog.onAutoPlayToggle, "auto-play");
        Watch(dialog.onPreviewLevel, "level");
        Watch(dialog.onClosed, "closed");
        // Puts the double click on a clock that the tests set by hand; it stands still unless a
        // test moves it.
        dialog.doubleClick.nowMs = [this] { return nowMs; };
        dialog.SetAutoPlay(true);
        dialog.SetShownLevel(50);
        dialog.Open(0);
    }

    double nowMs = 0;
};

TEST_F(LoadSampleDialogTest, ReportsEachButtonAndRow) {
    // The path of 200 characters must not cover the buttons to its right. File numbers are one
    // less than their rows, because the way up takes row 0.
    dialog.SetLists(MixedRows(), MixedRows(), 0, "", std::string(200, 'p'), true);
    ExpectClicks({{Row(kFolderX, 1), "folder 1"},
                  {Row(kFolderMarkX, 1), "remove 1"},
                  {Row(kFileX, 0), "up"},
                  {Row(kFileX, 1), "file 0"},
                  {Row(kFileMarkX, 2), "delete 1"},
                  {kPathLink, "up"},
                  {kFolderButton, "add"},
                  {{840, 166}, "channel"},
                  {{890, 166}, "auto-play"},
                  {kCloseButton, "closed"}});
}

TEST_F(LoadSampleDialogTest, AShortFolderShowsItsFilesAfterALongOneWasScrolled) {
    dialog.SetLists({}, PlainRows(30), 0, "", "", false);
    // The number counts files and leaves out the row above them, so file 29 ends up at the bottom.
    dialog.EnsureRowVisible(29);
    ExpectClicks({{{kFileX, kListBottom - 35}, "file 29"}});
    dialog.SetLists({}, PlainRows(2), 0, "", "", false);
    ExpectClicks({{Row(kFileX, 0), ""}, {Row(kFileX, 1), "file 0"}});
}

TEST_F(LoadSampleDialogTest, TheLevelRisesToTheRightAndUpwardsWhileAutoPlayIsOn) {
    for (const auto& [distance, report] : {std::pair{CPoint(30, 0), "level 70"},
                                           {{0, -12}, "level 55"},
                                           {{200, 0}, "level 100"},
                                           {{-200, 0}, "level 0"}}) {
        // The shown level stays at 50 because nothing feeds the reports back, so every drag starts
        // there. 30 to the right adds 20, but 12 upwards adds only 5. The clock stands still, yet
        // these presses do not pair up as double clicks.
        EXPECT_EQ(Drag(kLevelBar, kLevelBar + distance), Reports{report});
    }
    dialog.SetAutoPlay(false);
    EXPECT_TRUE(frame.Wheel(kLevelBar, 1));
    // With auto-play off the wheel is still consumed, but neither it nor the drag reports a level.
    EXPECT_EQ(Drag(kLevelBar, kLevelBar + CPoint(30, 0)), Reports{});
}

TEST_F(LoadSampleDialogTest, WheelStepsOfTheLevelAddUp) {
    int level = 50;
    // Feeds the level back as its owner would, so rounding could creep in at each notch. Twelve
    // notches add 25; if each were rounded to 2, the level would end at 74.
    dialog.onPreviewLevel = [&](int wanted) { dialog.SetShownLevel(level = wanted); };
    for (int notch = 0; notch < 12; ++notch) {
        frame.Wheel(kLevelBar, 1);
    }
    EXPECT_EQ(level, 75);
    for (int notch = 0; notch < 8; ++notch) {
        frame.Wheel(kLevelBar, 1, VSTGUI::Modifiers(VSTGUI::ModifierKey::Shift));
    }
    EXPECT_EQ(level, 80);
}

TEST_F(LoadSampleDialogTest, EachPairOfQuickClicksResetsTheLevel) {
    // The gap from 0 to 350 is too long, and the one from 350 to 699 is just short enough. The
    // pair is then used up, so 700 is a first click and 701 completes the next pair.
    for (const auto& [time, report] :
         {std::pair{0, ""}, {350, ""}, {699, "level 71"}, {700, ""}, {701, "level 71"}}) {
        nowMs = time;
        ExpectClicks({{kLevelBar, report}});
    }
}

TEST_F(LoadSampleDialogTest, ALevelDragEndsWithItsReleaseAndWithTheDialog) {
    dialog.SetLists({}, PlainRows(1), 0, "", "", false);
    frame.Click(kLevelBar);
    // The finished click on the level must not turn this small move into a level drag.
    EXPECT_EQ(Drag(Row(kFileX, 1), Row(kFileX + 5, 1)), Reports{"file 0"});

    frame.Press(kLevelBar);
    dialog.Close();
    dialog.Open(0);
    frame.Move(kLevelBar + CPoint(30, 0));
    frame.Release(kLevelBar + CPoint(30, 0));
    // Closing drops the held drag, so the move after reopening changes no level. Close called from
    // code does not report "closed" either.
    EXPECT_EQ(Take(), Reports{});
}

}  // namespace
}  // namespace kuv::vst3::winui
