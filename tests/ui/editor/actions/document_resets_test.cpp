/*
 * Checks the two resets, of the whole document and of the sequencer alone. Each asks a question
 * first and acts only when the rig's Confirm runs the waiting handler. The tests then compare
 * document and engine with the prepared state, and undo to see that state return.
 */
#include "ui/editor/actions/document_resets.h"

#include <gtest/gtest.h>

#include "engine/audio_engine.h"
#include "ui/editor/actions/library_rig.h"

namespace kuv::test {
namespace {

using vst3::DocumentResets;

constexpr int kSampleFrames = 4800;

/// An editor whose document has a sample in slot 1, the sequencer on and an edited pattern,
/// all of it in the engine.
struct ResetRig : LibraryRig {
    ResetRig() {
        GiveSample(0, kSampleFrames, "Kick");
        document.useSequencer = true;
        document.sequencer.swingPercent = 60;
        // The engine gets the same state as the document, so a reset that changed only the
        // document would show up as a difference.
        document.SendAllSlotSamples();
        document.SendUseSequencer();
        document.SyncEngineParameters();
        document.NotifyDocumentChanged();
        // Has to come last: the setup must not be undoable, or the check for a single undo step
        // would find more to undo.
        document.ResetUndoHistory();
    }

    // Built after the base class, whose context and sampler actions it uses.
    DocumentResets resets{context, actions.sampler};
};

TEST(DocumentResets, InitializeEmptiesTheDocumentSwitchesTheSequencerOffAndIsOneUndoStep) {
    ResetRig rig;
    rig.resets.InitializeDocument();
    EXPECT_EQ(rig.feedback.question.first, "Initialize");
    rig.Confirm();

    EXPECT_TRUE(rig.document.preset.slots[0].sample_data.empty());
    EXPECT_FALSE(rig.document.useSequencer);
    // The switch has to reach the engine too, or it would go on sequencing behind an empty
    // document.
    EXPECT_FALSE(rig.rig.engine->Sequencer.UseSequencer());
    EXPECT_EQ(rig.document.sequencer.swingPercent, 50);

    ASSERT_TRUE(rig.document.Undo());
    EXPECT_EQ(rig.document.preset.slots[0].display_file_name, "Kick");
    EXPECT_EQ(rig.document.sequencer.swingPercent, 60);
    // The first undo brought back sample and swing together, so nothing may be left to undo.
    EXPECT_FALSE(rig.document.Undo()) << "the reset was one step";
}

TEST(DocumentResets, InitializeSequencerKeepsThePresetAndTheSwitch) {
    ResetRig rig;
    rig.resets.InitializeSequencerDocument();
    EXPECT_EQ(rig.feedback.question.first, "Initialize sequencer");
    rig.Confirm();

    // 50 is the swing of a fresh sequencer, against the 60 set by the rig.
    EXPECT_EQ(rig.document.sequencer.swingPercent, 50);
    EXPECT_TRUE(rig.document.sequencerReady);
    EXPECT_TRUE(rig.document.useSequencer);
    EXPECT_EQ(rig.document.preset.slots[0].display_file_name, "Kick");
    ASSERT_TRUE(rig.document.Undo());
    EXPECT_EQ(rig.document.sequencer.swingPercent, 60);
}

TEST(DocumentResets, NothingChangesUntilTheUserConfirms) {
    ResetRig rig;
    // Both questions are asked and neither is answered, so the prepared sample, swing and switch
    // must all still be there.
    rig.resets.InitializeDocument();
    rig.resets.InitializeSequencerDocument();
    EXPECT_EQ(rig.document.preset.slots[0].display_file_name, "Kick");
    EXPECT_EQ(rig.document.sequencer.swingPercent, 60);
    EXPECT_TRUE(rig.document.useSequencer);
}

}  // namespace
}  // namespace kuv::test
