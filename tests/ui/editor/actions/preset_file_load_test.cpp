/*
 * Checks what loading a single file does to the document: which sections replace the state, which
 * parts stay when the file lacks them, and that a file without a usable section is refused without
 * a trace. The result tells whether anything was applied.
 */
#include "ui/editor/actions/preset_file_load.h"

#include <gmock/gmock.h>

#include "ui/editor/actions/library_rig.h"

namespace kuv::vst3 {
namespace {

using test::LibraryRig;

TEST(LoadPresetFile, APlainPresetLeavesTheSequencerAndTakesTheFilesName) {
    LibraryRig rig;
    rig.document.ResetSequencerDocument();
    rig.document.sequencer.swingPercent = 61;
    rig.document.useSequencer = true;
    // The escaped file name becomes "Warm Pad" and wins over the "Other" written inside. The file
    // has no sequencer section and no use_sequencer, so both stay as set above.
    const auto file = rig.outside.Write("Warm%20Pad.json",
                                        R"({"preset_name": "Other", "master_output_db": -6,
                                            "slots": []})");
    EXPECT_TRUE(LoadPresetFile(rig.context, file));
    EXPECT_EQ(rig.document.preset.preset_name, "Warm Pad");
    EXPECT_EQ(rig.document.preset.master_output_db, -6);
    EXPECT_EQ(rig.document.sequencer.swingPercent, 61);
    EXPECT_TRUE(rig.document.useSequencer);
    EXPECT_TRUE(rig.feedback.refreshed.contains(PanelId::Sampler));
}

TEST(LoadPresetFile, AnUnreadableSequencerSectionIsKeptAndStillCountsAsApplied) {
    LibraryRig rig;
    // This section cannot be read, so its text is kept as it is in pendingSequencerText instead of
    // being lost. The document still takes the file's name and its use_sequencer value.
    const std::string kept = R"({"tracks":5,"version":"v99"})";
    const auto file =
        rig.outside.Write("Song.json", R"({"kuv_steps": )" + kept + R"(, "use_sequencer": false})");
    rig.document.preset.master_output_db = -3;
    EXPECT_TRUE(LoadPresetFile(rig.context, file));
    EXPECT_EQ(rig.document.preset.preset_name, "Song");
    EXPECT_EQ(rig.document.preset.master_output_db, -3) << "the preset stays";
    EXPECT_EQ(rig.document.pendingSequencerText.value_or(""), kept);
    EXPECT_FALSE(rig.document.useSequencer);
    EXPECT_TRUE(rig.document.Undo()) << "one undo step";
    EXPECT_FALSE(rig.document.Undo());
}

TEST(LoadPresetFile, AFileThatIsNoPresetChangesNothing) {
    LibraryRig rig;
    rig.document.preset.preset_name = "Mine";
    // An empty file, JSON that is no object, an object without any known section, and JSON that
    // breaks off.
    for (const char* text : {"", "[1, 2]", R"({"name": "x"})", "{"}) {
        EXPECT_FALSE(LoadPresetFile(rig.context, rig.outside.Write("x.json", text))) << text;
        EXPECT_EQ(rig.document.preset.preset_name, "Mine") << text;
    }
    EXPECT_FALSE(LoadPresetFile(rig.context, rig.outside / "missing.json"));
    // An empty path is refused like a missing file.
    EXPECT_FALSE(LoadPresetFile(rig.context, {}));
}

}  // namespace
}  // namespace kuv::vst3
