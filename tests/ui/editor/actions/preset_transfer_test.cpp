/*
 * Checks how presets leave the library and come back, as single files and as a whole folder. Each
 * action first opens a picker or asks for a folder name; the test answers through Choose or
 * Submit, and the closing message is read from the fake feedback. Round trips compare stored bytes
 * and sample lengths.
 */
#include "ui/editor/actions/preset_transfer.h"

#include <gmock/gmock.h>

#include "storage/preset_library.h"
#include "ui/editor/actions/library_rig.h"

namespace kuv::vst3 {
namespace {

using test::LibraryRig;
using Texts = test::FakeFeedback::Texts;

// A library rig with a shorthand for the transfer actions and for saving into the library.
struct TransferRig : LibraryRig {
    PresetTransfer& transfer = library.transfer;

    void Save(const std::string& name) {
        library.presets.Open(PresetBrowserActions::Mode::Save);
        library.presets.SetNameText(name);
        library.presets.Save();
    }
};

TEST(PresetTransfer, AnExportedLibraryImportsIntoAnEmptyOneWithNothingLost) {
    std::string kit;
    // Declared outside the block so that the exported files outlive the first rig; the second one
    // imports them into a library of its own.
    const test::TempFolder exported;
    {
        TransferRig rig;
        rig.GiveSample(0, 320, "Kick");
        // The two names differ only in case, so their WAV files would be one file where the file
        // system ignores case. The second one therefore gets "(slot 2)" added.
        rig.GiveSample(1, 640, "kick");
        rig.Save("Kit");
        rig.library.presets.Open(PresetBrowserActions::Mode::Save);
        rig.library.presets.CreateFolder();
        rig.Submit("Bass");
        rig.library.presets.SetNameText("Sub");
        rig.library.presets.Save();
        kit = rig.storage.Read("PresetStorage/Presets/Kit.json");

        rig.transfer.ExportAllPresets();
        rig.Choose(exported.Path());
        // Both presets were saved from the same document with its two samples, which makes four
        // WAV files.
        EXPECT_EQ(
            rig.feedback.question,
            (Texts{"Export presets", "Exported 2 presets and 4 samples as WAV in \"samples\"."}));
        EXPECT_EQ(exported.Read("Kuv Sample Presets/samples/Kit/kick (slot 2).wav").size(),
                  44U + 2 * 640);
    }
    TransferRig rig;
    rig.transfer.ImportAllPresets();
    // A blank folder name imports straight into the Home folder, where Kit.json is found below
    // with the same bytes.
    rig.Submit("  ");
    // The chosen folder is the one that holds "Kuv Sample Presets", the same as was chosen for the
    // export.
    rig.Choose(exported.Path());
    EXPECT_EQ(rig.feedback.question,
              (Texts{"Import presets", "Imported 2 presets.\nCreated 1 folder."}));
    EXPECT_EQ(rig.storage.Read("PresetStorage/Presets/Kit.json"), kit);
    EXPECT_THAT(ListLibraryPresetFiles("Bass"), testing::ElementsAre("Sub"));
}

TEST(PresetTransfer, TheCurrentPresetGoesOutUnderItsNameAndComesBackLoadedUnderANewOne) {
    TransferRig rig;
    rig.GiveSample(2, 480, "Snare");
    rig.document.preset.preset_name = "Pad";
    rig.Save("Pad");

    rig.transfer.ExportCurrentPreset();
    rig.Choose(rig.outside / "Pad.json");
    EXPECT_EQ(rig.feedback.question.first, "") << "a successful export says nothing";

    // Empties the document, so the sample in slot 2 can only come back from the imported file.
    rig.document.preset = MakeInitialPreset();
    rig.transfer.ImportOnePreset();
    // The library still has its own "Pad", so the import goes under a new name and leaves that
    // preset alone.
    rig.Choose(rig.outside / "Pad.json");
    EXPECT_EQ(
        rig.feedback.question,
        (Texts{"Import preset",
               "Preset imported as \"Pad (imported)\" (name already existed).\nLoaded now."}));
    EXPECT_EQ(rig.document.preset.preset_name, "Pad (imported)");
    EXPECT_EQ(rig.document.preset.slots[2].sample_length_smpl, 480);
}

TEST(PresetTransfer, FailuresAreToldInTheirOwnWords) {
    TransferRig rig;
    rig.transfer.ExportCurrentPreset();
    // An empty path is told as a failure to save, not passed over in silence.
    rig.Choose({});
    EXPECT_EQ(rig.feedback.question, (Texts{"Export preset", "Could not save the file."}));

    rig.transfer.ImportOnePreset();
    rig.Choose(rig.outside.Write("x.JSON", "{}"));
    EXPECT_EQ(rig.feedback.question, (Texts{"Import preset", "Could not import preset. "}));

    rig.transfer.ImportAllPresets();
    // The name is trimmed before it is compared, and case does not matter. It is refused before
    // the picker opens.
    rig.Submit(" home ");
    EXPECT_EQ(rig.feedback.question, (Texts{"Import presets", "\"home\" is a reserved name."}));
    EXPECT_FALSE(rig.feedback.choose) << "no folder is asked for";

    rig.transfer.ExportAllPresets();
    // This folder was never made, so the export finds it gone.
    rig.Choose(rig.outside / "gone");
    EXPECT_EQ(
        rig.feedback.question,
        (Texts{"Export presets", "Could not export presets. Selected folder no longer exists."}));
}

}  // namespace
}  // namespace kuv::vst3
