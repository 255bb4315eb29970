/*
 * Runs an editor document against a real engine. Stored text goes into the engine,
 * ApplyEngineState turns it into the preset, the sequencer, the pattern selection and the run
 * state, and later edits travel back through SyncEngineParameters, which also feeds the undo
 * history and the reports to the host. The tests move the clock by hand, so the grouping of edits
 * into undo steps does not depend on real time.
 */
#include "ui/editor/model/editor_document.h"

#include <atomic>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "document/compile.h"
#include "engine/audio_engine.h"
#include "engine/sequencer/pattern_record.h"
#include "support/engine_rig.h"

namespace kuv::vst3 {
namespace {

using Report = std::tuple<int, int, int>;

/// An editor's documents on a real engine, with a clock that the test moves and the reports
/// that reach the host.
struct DocumentRig {
    DocumentRig() {
        rig.engine->SlotParamCallback = [this](int slot, int target, int value) {
            reports.emplace_back(slot, target, value);
        };
    }

    // Puts the text straight into the engine, past the document, which learns of it at the next
    // ApplyEngineState.
    void Store(const std::string& text) {
        link.Call<&EngineHooks::setStateBlob>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              static_cast<std::int32_t>(text.size()));
    }

    /// Turns a knob of slot 0 at `atMs`.
    void TurnCoarse(int value, double atMs) {
        nowMs = atMs;
        document.preset.slots[0].coarse = value;
        document.SyncEngineParameters();
    }

    test::EngineRig rig;
    // Members are initialised in the order of declaration: the link takes the engine that `rig`
    // made, and the document takes the link and reads `nowMs`.
    EngineLink link{rig.engine.get()};
    double nowMs = 1000.0;
    EditorDocument document{link, [this] { return nowMs; }};
    std::vector<Report> reports;
};

TEST(EditorDocument, AStateWithoutASequencerSectionGivesTheReadyDefault) {
    DocumentRig rig;
    rig.Store(R"({"kuv_sample": {"preset_name": "Kit", "slots": []}})");
    rig.document.ApplyEngineState();

    EXPECT_EQ(rig.document.preset.preset_name, "Kit");
    EXPECT_TRUE(rig.document.sequencerReady);
    EXPECT_EQ(rig.document.sequencer.tracks.size(), 6U);
    // The expected pattern is compiled from the document's own sequencer, so the check ties the
    // run state to that document whatever the default contains. Both are compared as encoded
    // records.
    const auto expected = CompilePatternSnapshot(rig.document.sequencer, {}, kMaxTracks);
    EXPECT_TRUE(EncodePatternRecord(rig.document.runState) == EncodePatternRecord(expected));
    for (const auto& track : rig.document.sequencer.tracks) {
        EXPECT_EQ(track.accentColor, 0x5394A7);
    }
}

TEST(EditorDocument, AnUnreadableSequencerSectionLeavesTheEnginesPatternPlaying) {
    DocumentRig rig;
    SequencerDocument song = MakeDefaultSequencerDocument(3);
    // The mark by which the run state is recognised further down as the pattern that the engine
    // was already playing.
    song.swingPercent = 62;
    PatternSnapshot live = CompilePatternSnapshot(song, {}, kMaxTracks);
    const auto record = EncodePatternRecord(live);
    rig.link.Call<&EngineHooks::setLivePattern>(record.data(),
                                                static_cast<std::uint32_t>(record.size()));

    rig.Store(R"({"kuv_sample": {"slots": []}, "kuv_steps": {"version": "v14", "tracks": 5}})");
    rig.document.ApplyEngineState();
    EXPECT_FALSE(rig.document.sequencerReady);
    EXPECT_EQ(rig.document.runState.swingPercent, 62);
    // The section is held back as text instead of being dropped. It was parsed and written again,
    // so the spaces are gone and "tracks" comes before "version".
    EXPECT_EQ(rig.document.pendingSequencerText.value_or(""), R"({"tracks":5,"version":"v14"})");

    // No sequencer edit can be pushed while the document is not ready.
    const auto before = rig.document.undo.CanUndo();
    rig.document.NotifyDocumentChanged();
    EXPECT_EQ(rig.document.undo.CanUndo(), before);
}

TEST(EditorDocument, ReadsTheWholeStoredTextThoughASaveLengthensItMeanwhile) {
    const std::string kShort = R"({"kuv_sample": {"preset_name": "Short", "slots": []}})";
    // The extra key makes this text longer than the other one, so the stored length changes with
    // each save.
    const std::string kLong =
        R"({"kuv_sample": {"preset_name": "Long", "slots": []}, "use_sequencer": false})";
    DocumentRig rig;
    rig.Store(kShort);
    // As a host that saves on its own thread while automation changes the document's length.
    std::atomic<bool> done{false};
    std::thread saves{[&] {
        // Starts with the long text because the short one is already stored, then alternates until
        // the main thread sets `done`.
        for (bool longer = true; !done; longer = !longer) {
            rig.Store(longer ? kLong : kShort);
        }
    }};
    int unread = 0;
    for (int opening = 0; opening < 2000; ++opening) {
        rig.document.ApplyEngineState();
        const std::string& name = rig.document.preset.preset_name;
        // Either name is right, depending on which save came last. Anything else means that an
        // opening got no text or one that could not be read.
        unread += name != "Short" && name != "Long";
    }
    // Must come before the join, which would otherwise wait for a loop that does not end.
    done = true;
    saves.join();
    EXPECT_EQ(unread, 0) << "openings that found no song";
}

TEST(EditorDocument, ANewEditorWithoutAStoredDocumentSwitchesTheSequencerOff) {
    DocumentRig rig;
    // Switched on first, so that the false found in the engine afterwards comes from applying the
    // empty state and not from its starting value.
    rig.rig.engine->Sequencer.SetUseSequencer(true);
    rig.document.ApplyEngineState();
    EXPECT_FALSE(rig.document.useSequencer);
    EXPECT_FALSE(rig.rig.engine->Sequencer.UseSequencer());
    EXPECT_EQ(rig.document.DesignHeight(), 335.0);
}

TEST(EditorDocument, StoredPatternIndicesAreClampedToThePatterns) {
    DocumentRig rig;
    SequencerDocument song = MakeDefaultSequencerDocument();
    song.currentTrackPatternIndices = std::vector<int>{3, 100000, -4};
    rig.document.sequencer = song;
    // Set by hand because the song was assigned directly and did not arrive through
    // ApplyEngineState.
    rig.document.sequencerReady = true;
    rig.Store(rig.document.BuildDocumentJson(""));
    rig.document.ApplyEngineState();
    ASSERT_TRUE(rig.document.sequencerReady);
    // Index 3 is in range and stays, 100000 falls to the last pattern, 7, and -4 rises to 0.
    EXPECT_EQ(rig.document.selection.patternIndex[0], 3);
    EXPECT_EQ(rig.document.selection.patternIndex[1], 7);
    EXPECT_EQ(rig.document.selection.patternIndex[2], 0);
}

TEST(EditorDocument, OneOrTwoChangedValuesReachTheHostAndBulkChangesDoNot) {
    DocumentRig rig;
    rig.document.ApplyEngineState();
    // Settles what counts as already sent. It adds nothing to `reports`, so the first entry
    // expected below is the knob's own.
    rig.document.SendChangedSlotParams(true);

    rig.TurnCoarse(5, 1000);
    rig.TurnCoarse(0, 1100);
    // A report holds the slot, the target and the value. Going back to 0 is reported too, since
    // each value is compared with the one sent before it and not with the value at the start.
    EXPECT_THAT(rig.reports, testing::ElementsAre(Report{0, 0, 5}, Report{0, 0, 0}));

    rig.reports.clear();
    // One value changes in each slot before a single sync, which makes more than two changes and
    // therefore a bulk change.
    for (auto& slot : rig.document.preset.slots) {
        slot.filter_lpf = 40;
    }
    rig.document.SyncEngineParameters();
    EXPECT_TRUE(rig.reports.empty());
    rig.document.preset.slots[3].mute = true;
    rig.document.SyncEngineParameters();
    // The mute comes alone: the unreported filter values still count as sent, or they would turn
    // up here late.
    EXPECT_THAT(rig.reports, testing::ElementsAre(Report{3, 10, 1}));
}

TEST(EditorDocument, EditsLessThan600MsApartAreOneUndoStep) {
    DocumentRig rig;
    rig.document.ApplyEngineState();
    rig.document.ResetUndoHistory();
    // The ten edits run from 1100 to 2000 ms. That is 900 ms in all, yet they form one step,
    // because the gap to the previous edit counts and not the time since the first.
    for (int k = 1; k <= 10; ++k) {
        rig.TurnCoarse(k, 1000 + 100 * k);
    }
    rig.TurnCoarse(-3, 2800);  // 700 ms after the last: a step of its own.

    ASSERT_TRUE(rig.document.Undo());
    // The first undo takes back the late turn alone, and the second one removes all ten joined
    // edits at once, back to 0.
    EXPECT_EQ(rig.document.preset.slots[0].coarse, 10);
    ASSERT_TRUE(rig.document.Undo());
    EXPECT_EQ(rig.document.preset.slots[0].coarse, 0);
    EXPECT_FALSE(rig.document.Undo());
    ASSERT_TRUE(rig.document.Redo());
    EXPECT_EQ(rig.document.preset.slots[0].coarse, 10);
}

TEST(EditorDocument, UndoKeepsTheRecordingInput) {
    DocumentRig rig;
    rig.document.ApplyEngineState();
    rig.document.ResetUndoHistory();
    rig.TurnCoarse(7, 1000);
    // Changed after the undo step was made and without a sync. The undo restores the slot's knob
    // but must not bring back the recording settings of that time.
    rig.document.preset.rec_input_mode = 2;
    rig.document.preset.rec_input_gain = 80;

    ASSERT_TRUE(rig.document.Undo());
    EXPECT_EQ(rig.document.preset.slots[0].coarse, 0);
    EXPECT_EQ(rig.document.preset.rec_input_mode, 2);
    EXPECT_EQ(rig.document.preset.rec_input_gain, 80);
}

TEST(EditorDocument, TheSizeTextFollowsTheSlotsContent) {
    DocumentRig rig;
    rig.document.ApplyEngineState();
    const std::string empty = rig.document.DocumentSizeText();
    rig.document.preset.slots[2].sample_data = Bytes(3'000'000, 1);
    // Assigning sample data does not refresh the text. Code that changes a slot's content has to
    // call InvalidateSizeText before the new size shows.
    EXPECT_EQ(rig.document.DocumentSizeText(), empty) << "cached until invalidated";
    rig.document.InvalidateSizeText();
    EXPECT_NE(rig.document.DocumentSizeText(), empty);
}

TEST(EditorDocument, TheSizeTextCountsSamplesAsTheirBase64Text) {
    DocumentRig rig;
    rig.document.ApplyEngineState();
    // 3,000,000 bytes are 4,000,000 characters of base64, and the rest of the text some KB.
    rig.document.preset.slots[2].sample_data = Bytes(3'000'000, 1);
    rig.document.InvalidateSizeText();
    EXPECT_EQ(rig.document.DocumentSizeText(), "4.0 MB");
}

}  // namespace
}  // namespace kuv::vst3
