/*
 * Drives the preset browser from opening to closing against a temporary storage folder. Open lists
 * the folders and files for loading or saving; clicks, keys and Save then act on those lists, and
 * the tests compare the document, the files on disk and the fake feedback. Questions are answered
 * through Confirm and Submit, and time moves only when a test adds to nowMs, so double clicks are
 * exact.
 */
#include "ui/editor/actions/preset_browser_actions.h"

#include <gmock/gmock.h>

#include "document/combined_document.h"
#include "document/files.h"
#include "storage/preset_library.h"
#include "storage/preset_names.h"
#include "ui/editor/actions/library_rig.h"

namespace kuv::vst3 {
namespace {

using Mode = PresetBrowserActions::Mode;
using test::LibraryRig;

// A library rig with a shorthand for the browser and for saving by name.
struct BrowserRig : LibraryRig {
    PresetBrowserActions& browser = library.presets;

    // Goes the way of a user. Under a taken name this only arms the overwrite question, and a
    // further Save is needed to write.
    void SaveAs(const std::string& name) {
        browser.Open(Mode::Save);
        browser.SetNameText(name);
        browser.Save();
    }
    // Returns the length of the sample in slot 0 as text, which tells which of several saves a
    // file holds. The two bracketed texts keep a missing file and one without a preset apart from
    // any length.
    [[nodiscard]] std::string PresetNameIn(const std::string& file) const {
        std::string text;
        if (!ReadFileBytes(Home() / file, text)) {
            return "<unreadable>";
        }
        PresetDocument preset;
        return CombinedDocument{text}.ReadSamplerSection(preset) == ReadResult::Ok
                   ? std::to_string(preset.slots[0].sample_length_smpl)
                   : "<no preset>";
    }
};

TEST(PresetBrowserActions, SavingANewNameWritesAtOnceClosesAndNamesTheDocument) {
    BrowserRig rig;
    rig.GiveSample(0, 480, "kick");
    // The outer spaces are dropped, and the colon and the slash become "-", in the file's name and
    // in the document's alike.
    rig.SaveAs(" Bass: Deep/1 ");

    EXPECT_EQ(rig.PresetNameIn("Bass- Deep-1.json"), "480");
    EXPECT_EQ(rig.document.preset.preset_name, "Bass- Deep-1");
    EXPECT_FALSE(rig.feedback.IsOpen(DialogId::PresetBrowser));
}

TEST(PresetBrowserActions, ATakenNameAsksFirstAndTypingWithdrawsTheQuestion) {
    BrowserRig rig;
    rig.SaveAs("Pad");
    rig.GiveSample(0, 960, "new");

    rig.SaveAs("PAD");
    EXPECT_TRUE(rig.browser.OverwriteArmed()) << "a name that differs only in case is taken";
    // Length 0 is that of the first save, made before slot 0 had a sample, so arming has written
    // nothing.
    EXPECT_EQ(rig.PresetNameIn("Pad.json"), "0");

    // The name ends up as it was, but any typing in between takes the question back. The next Save
    // must therefore ask again instead of writing.
    rig.browser.SetNameText("PADS");
    rig.browser.SetNameText("PAD");
    EXPECT_FALSE(rig.browser.OverwriteArmed());
    rig.browser.Save();
    EXPECT_TRUE(rig.browser.OverwriteArmed()) << "typing asked the question anew";

    rig.browser.Save();
    EXPECT_FALSE(rig.feedback.IsOpen(DialogId::PresetBrowser));
    // One preset is left: where the file system ignores case, the file keeps its first spelling.
    const auto names = ListLibraryPresetFiles({});
    ASSERT_EQ(names.size(), 1U);
    EXPECT_TRUE(SameNameNoCase(names[0], "PAD"));
    EXPECT_EQ(rig.PresetNameIn(PresetFileName("PAD")), "960");
}

TEST(PresetBrowserActions, AFileThatAnotherInstanceWroteSinceTheListingIsNotReplacedUnasked) {
    BrowserRig rig;
    rig.browser.Open(Mode::Save);
    // Written after Open made its listing, so the browser's own rows do not know the name. Save
    // has to look at the disk to find it taken.
    rig.storage.Write("PresetStorage/Presets/Lead.json", R"({"slots": []})");

    rig.browser.SetNameText("Lead");
    rig.browser.Save();
    EXPECT_TRUE(rig.browser.OverwriteArmed());
    EXPECT_EQ(rig.storage.Read("PresetStorage/Presets/Lead.json"), R"({"slots": []})");
}

TEST(PresetBrowserActions, OneClickLoadsAndASecondWithin350MsCloses) {
    BrowserRig rig;
    rig.GiveSample(0, 480, "kick");
    // The percent sign must come back unchanged from the file name, in the row as in the document.
    rig.SaveAs("50% mix");
    rig.document.preset = MakeInitialPreset();

    rig.browser.Open(Mode::Load);
    ASSERT_EQ(rig.Labels(rig.browser.Lists().files), "50% mix");
    // Each gap counts from the click before it. Exactly 350 ms is too late for a double click and
    // 349 ms closes the browser.
    for (const auto& [afterMs, open] : {std::pair{0.0, true}, {350.0, true}, {349.0, false}}) {
        rig.feedback.nowMs += afterMs;
        rig.browser.ClickFile(0);
        EXPECT_EQ(rig.feedback.IsOpen(DialogId::PresetBrowser), open) << afterMs;
    }
    EXPECT_EQ(rig.document.preset.preset_name, "50% mix");
    EXPECT_EQ(rig.document.preset.slots[0].sample_length_smpl, 480);
    // Each load is one undo step; the first one undoes to the empty document.
    EXPECT_TRUE(rig.document.Undo());
    EXPECT_TRUE(rig.document.Undo());
    EXPECT_EQ(rig.document.preset.slots[0].sample_length_smpl, 0);
}

TEST(PresetBrowserActions, LoadingAPresetAgainKeepsOnlyTheSamplesThatChangedInTheUndoHistory) {
    // A WAV file of 16-bit frames has a header of 44 bytes.
    constexpr auto kWavBytes = [](int frames) { return 44U + 2U * frames; };
    BrowserRig rig;
    rig.GiveSample(0, 48000, "kick");
    rig.GiveSample(1, 16000, "snare");
    rig.SaveAs("Kit");
    rig.document.preset = MakeInitialPreset();
    rig.browser.Open(Mode::Load);
    for (int load = 0; load < 4; ++load) {
        // A second between the clicks keeps each of them a load of its own and not a double click.
        rig.feedback.nowMs += 1000;
        rig.browser.ClickFile(0);
    }
    // Every undo step refers to the same samples as the document, and shared samples are not
    // counted.
    EXPECT_EQ(rig.document.UndoHistoryBytes(), 0U);

    rig.GiveSample(0, 24000, "kick");
    rig.SaveAs("Kit");
    // "Kit" is taken, so SaveAs only armed the question; this second Save overwrites the file.
    rig.browser.Save();
    rig.browser.Open(Mode::Load);
    rig.feedback.nowMs += 1000;
    rig.browser.ClickFile(0);
    // 44 + 2 * 48000 = 96044 bytes. Several steps hold the old kick, but it counts once, and the
    // snare is still shared with the document and counts nothing.
    EXPECT_EQ(rig.document.UndoHistoryBytes(), kWavBytes(48000)) << "the first kick";
    for (int step = 0; step < 5; ++step) {
        EXPECT_TRUE(rig.document.Undo()) << "each load is a step";
    }
    EXPECT_TRUE(rig.document.preset.slots[0].sample_data.empty());
}

TEST(PresetBrowserActions, KeysStepThroughThePresetsAndStopAtTheEnds) {
    BrowserRig rig;
    for (const char* name : {"b", "A", "c"}) {
        rig.SaveAs(name);
    }
    // No row matches this name, so the first key step starts at the top of the list. The list
    // itself is sorted without regard to case.
    rig.document.preset.preset_name = "none of them";
    rig.browser.Open(Mode::Load);
    EXPECT_EQ(rig.Labels(rig.browser.Lists().files), "A,b,c");

    EXPECT_TRUE(rig.browser.HandleKey(+1));
    EXPECT_EQ(rig.document.preset.preset_name, "A");
    EXPECT_TRUE(rig.browser.HandleKey(+1));
    EXPECT_TRUE(rig.browser.HandleKey(+1));
    // The clock stands still through all these steps, so they would pass for double clicks if keys
    // were timed like clicks.
    EXPECT_TRUE(rig.browser.HandleKey(+1)) << "handled at the end, too";
    EXPECT_EQ(rig.document.preset.preset_name, "c");
    EXPECT_TRUE(rig.feedback.IsOpen(DialogId::PresetBrowser)) << "key steps never double-click";
    EXPECT_EQ(rig.browser.TakeRowToShow(), 2);
}

TEST(PresetBrowserActions, FoldersAreMadeShownAndDeletedWithWhatTheyHold) {
    BrowserRig rig;
    rig.browser.Open(Mode::Save);
    rig.browser.CreateFolder();
    // Folder names are cleaned like preset names, so the colon becomes "-". The new folder is
    // selected at once, and the save below goes into it.
    rig.Submit(":Drums");
    EXPECT_EQ(rig.Labels(rig.browser.Lists().folders), "Home,-Drums");
    EXPECT_EQ(rig.browser.Lists().selectedFolder, 1);
    rig.browser.SetNameText("Kit");
    rig.browser.Save();
    EXPECT_EQ(rig.storage.Read("PresetStorage/Presets/-Drums/Kit.json").substr(0, 1), "{");

    rig.browser.Open(Mode::Load);
    rig.browser.DeleteFolder(1);
    EXPECT_EQ(rig.feedback.question.second, "Delete folder \"-Drums\" ?");
    // The deleted folder is the one being shown, so the browser has to leave it as well.
    rig.Confirm();
    EXPECT_EQ(rig.Labels(rig.browser.Lists().folders), "Home");
    EXPECT_EQ(rig.browser.FolderPath(), rig.Home()) << "back at the Home root";
}

TEST(PresetBrowserActions, AConfirmedDeletionRemovesThePresetAskedAboutEvenWhenTheRowsMoved) {
    BrowserRig rig;
    for (const char* name : {"b", "c"}) {
        rig.SaveAs(name);
    }
    rig.browser.Open(Mode::Load);
    rig.browser.DeletePreset(0);
    EXPECT_EQ(rig.feedback.question,
              (test::FakeFeedback::Texts{"Delete preset", "Delete \"b\" ?"}));

    // The question about "b" is still open while row 0 changes. The answer must go by the preset
    // that was asked about, not by the row number.
    rig.SaveAs("a");  // Now "a" is row 0.
    rig.Confirm();
    EXPECT_THAT(ListLibraryPresetFiles({}), testing::ElementsAre("a", "c"));
}

TEST(PresetBrowserActions, TheFactoryTreeIsWalkedButNeitherOfferedForSavingNorDeleted) {
    BrowserRig rig;
    const test::TempFolder& resources = rig.storage.Resources();
    // The factory presets come from the resources folder and not from the user's storage.
    resources.Write("Presets/Kits/Dark/Deep.json", R"({"slots": []})");
    resources.Write("Presets/Solo.json", R"({"slots": []})");

    rig.browser.Open(Mode::Load);
    EXPECT_EQ(rig.Labels(rig.browser.Lists().folders), "Home,Factory");
    rig.browser.NavigateFolder(1);
    EXPECT_EQ(rig.Labels(rig.browser.Lists().files), "Kits,Solo");
    // Subfolders stand among the files, so a click on row 0 enters "Kits" and the next one enters
    // "Dark". The clock has not moved, yet the second click does not count as a double click.
    rig.browser.ClickFile(0);
    rig.browser.ClickFile(0);
    EXPECT_EQ(rig.browser.Lists().folderPath, "Kits/Dark");
    EXPECT_FALSE(rig.browser.Lists().files[0].deletable);
    // The row is not deletable, so not even a question comes up.
    rig.browser.DeletePreset(0);
    EXPECT_FALSE(rig.feedback.confirm);
    rig.browser.FolderUp();
    EXPECT_EQ(rig.browser.Lists().folderPath, "Kits");

    // The browser was last inside the factory tree. Opening it for saving has to bring it back to
    // a folder that can be written to.
    rig.browser.Open(Mode::Save);
    EXPECT_EQ(rig.Labels(rig.browser.Lists().folders), "Home");
    EXPECT_EQ(rig.browser.FolderPath(), rig.Home());
}

TEST(PresetBrowserActions, WithoutAStorageFolderNothingIsSavedAnywhere) {
    BrowserRig rig;
    // Takes the storage folder away for the rest of the test.
    const test::NoStorage none;
    rig.SaveAs("Lost");
    EXPECT_TRUE(rig.feedback.IsOpen(DialogId::PresetBrowser)) << "a failed save says nothing";
    // A path built from an empty folder would be relative and would land in the working directory.
    EXPECT_FALSE(std::filesystem::exists("Lost.json"));
    EXPECT_EQ(rig.Labels(rig.browser.Lists().folders), "Home");
}

}  // namespace
}  // namespace kuv::vst3
