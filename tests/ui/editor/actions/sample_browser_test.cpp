/*
 * Drives the sample browser through real files on disk and checks what it lists, loads, asks and
 * deletes. The tests write files, open the browser with Toggle, pick rows by index, and read
 * Lists() again after each step, because rows shift when the listing changes. A load is recognised
 * by the length of the sample in the selected slot. The rig's feedback holds the clock, the open
 * dialog and the pending question, so a removal or deletion takes effect after Confirm.
 */
#include "ui/editor/actions/sample_browser.h"

#include <gmock/gmock.h>

#include "storage/preferences.h"
#include "ui/editor/actions/library_rig.h"

namespace kuv::vst3 {
namespace {

using test::LibraryRig;

struct SampleBrowserRig : LibraryRig {
    SampleBrowser& browser = library.samples;

    /// A WAV file of `frames` frames outside the storage folder.
    void WriteWav(const std::string& name, int frames) {
        // The level is the same in every file. Only the frame count differs, and SlotFrames tells
        // by it which file was loaded.
        const auto bytes = EncodeWav16(std::vector<std::int16_t>(frames, 8000), 32000);
        outside.Write(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    // AddFolder asks for a folder, and Choose gives the user's answer.
    void AddOutsideFolder() {
        browser.AddFolder();
        Choose(outside.Path());
    }
    [[nodiscard]] int SlotFrames() const {
        return document.preset.slots[static_cast<std::size_t>(document.SelectedSlot())]
            .sample_length_smpl;
    }
};

TEST(SampleBrowser, AnAddedFolderIsListedOnceAndShowsItsFoldersThenItsWavFiles) {
    SampleBrowserRig rig;
    for (const char* name : {"b.WAV", "A.wav", "c.wave"}) {
        rig.WriteWav(name, 10);
    }
    rig.outside.Write("notes.txt", "x");
    rig.outside.Write("Kicks/k.wav", "x");
    rig.storage.Resources().Write("Factory/f.wav", "x");

    rig.browser.Toggle();
    EXPECT_EQ(rig.Labels(rig.browser.Lists().folders), "Factory");
    rig.AddOutsideFolder();
    // The same path a second time must add neither a row nor a stored preference, but the folder
    // stays selected.
    rig.AddOutsideFolder();
    EXPECT_THAT(LoadPreferences().sample_folders, testing::SizeIs(1));
    const std::string label = FileNameOf(rig.outside.Path());
    EXPECT_EQ(rig.Labels(rig.browser.Lists().folders), "Factory," + label);
    EXPECT_EQ(rig.browser.Lists().selectedFolder, 1);
    // The extension matches in either case and as .wave too; notes.txt is left out.
    EXPECT_EQ(rig.Labels(rig.browser.Lists().files), "Kicks,A.wav,b.WAV,c.wave");

    rig.browser.Navigate(0);
    EXPECT_EQ(rig.browser.Lists().folderPath, "Kicks");
    rig.browser.FolderUp();
    EXPECT_EQ(rig.browser.Lists().folderPath, "");

    // Factory holds row 0, so the added folder is row 1.
    rig.browser.RemoveFolder(1);
    EXPECT_EQ(rig.feedback.question.second, "Remove \"" + label + "\" from the list ?");
    rig.Confirm();
    EXPECT_EQ(rig.Labels(rig.browser.Lists().folders), "Factory");
    EXPECT_TRUE(std::filesystem::exists(rig.outside / "A.wav")) << "the folder stays on disk";
}

TEST(SampleBrowser, AClickLoadsOnceAndASecondWithin350MsCloses) {
    SampleBrowserRig rig;
    rig.WriteWav("A.wav", 100);
    rig.WriteWav("B.wav", 200);
    rig.browser.Toggle();
    rig.AddOutsideFolder();

    rig.browser.Navigate(0);
    EXPECT_EQ(rig.SlotFrames(), 100);
    EXPECT_EQ(rig.browser.Lists().selectedName, "A.wav");
    rig.document.preset.slots[0].sample_length_smpl = 7;  // A reload would show.
    // 500 ms is past the limit, so this click on the same row counts as a first one again. The
    // next comes 349 ms after it, just inside the limit, and closes the dialog.
    rig.feedback.nowMs += 500;
    rig.browser.Navigate(0);
    EXPECT_EQ(rig.SlotFrames(), 7) << "the file loaded already is not loaded again";
    EXPECT_TRUE(rig.feedback.IsOpen(DialogId::LoadSample));
    rig.feedback.nowMs += 349;
    rig.browser.Navigate(0);
    EXPECT_FALSE(rig.feedback.IsOpen(DialogId::LoadSample));
}

TEST(SampleBrowser, KeysLoadTheNextWavFileAndAFolderWithoutOneTakesNoKey) {
    SampleBrowserRig rig;
    rig.WriteWav("A.wav", 100);
    rig.WriteWav("B.wav", 200);
    // Sub takes row 0 but holds no WAV file. The keys pass over it in the parent folder, and
    // inside it they are left unhandled.
    rig.outside.Write("Sub/x.txt", "x");
    rig.browser.Toggle();
    rig.AddOutsideFolder();

    EXPECT_TRUE(rig.browser.HandleKey(-1));
    EXPECT_EQ(rig.SlotFrames(), 200) << "Up with nothing loaded takes the last file";
    EXPECT_TRUE(rig.browser.HandleKey(+1)) << "handled at the end, too";
    EXPECT_TRUE(rig.browser.HandleKey(-1));
    EXPECT_EQ(rig.SlotFrames(), 100);
    EXPECT_TRUE(rig.feedback.IsOpen(DialogId::LoadSample));

    rig.browser.Navigate(0);
    EXPECT_FALSE(rig.browser.HandleKey(+1));
}

TEST(SampleBrowser, AFolderThatCannotBeReadListsAsEmpty) {
    SampleBrowserRig rig;
    Preferences preferences;
    // An empty path, a folder that does not exist and bytes that are not valid UTF-8. Each keeps
    // its row in the folder list.
    preferences.sample_folders = {"", PathToUtf8(rig.outside / "gone"), "\xFF\xFE"};
    ASSERT_TRUE(SavePreferences(preferences));
    rig.browser.Toggle();
    for (int row = 0; row < 3; ++row) {
        rig.browser.EnterFolder(row);
        EXPECT_TRUE(rig.browser.Lists().files.empty()) << row;
    }
    EXPECT_EQ(rig.browser.Lists().folders.size(), 3U);
}

TEST(SampleBrowser, OnlyRecordingsCanBeDeletedAndTheConfirmedFileGoes) {
    SampleBrowserRig rig;
    // One byte of text is enough, because the listing goes by the file name and does not decode
    // the content.
    rig.storage.Write("Recordings/REC S1 a.wav", "x");
    rig.storage.Write("Recordings/Old/REC S1 b.wav", "x");
    rig.browser.Toggle();
    ASSERT_EQ(rig.Labels(rig.browser.Lists().folders), "Recordings");
    EXPECT_EQ(rig.Labels(rig.browser.Lists().files), "Old,REC S1 a.wav");
    rig.browser.DeleteRecording(0);
    EXPECT_FALSE(rig.feedback.confirm) << "a folder is no recording";

    rig.browser.DeleteRecording(1);
    EXPECT_EQ(rig.feedback.question.second, "Delete \"REC S1 a.wav\" ?");
    rig.Confirm();
    EXPECT_EQ(rig.Labels(rig.browser.Lists().files), "Old");
    rig.browser.Navigate(0);
    EXPECT_FALSE(rig.browser.Lists().files[0].deletable) << "inside a subfolder of Recordings";
}

}  // namespace
}  // namespace kuv::vst3
