/*
 * Steps an undo history through timed edits on an artificial clock and checks which states come
 * back. The fixture's constructor resets the history to the starting state, after which each push
 * hands over the state as it is after an edit. UndoAll steps back until nothing is left and keeps
 * the last restored state as the current one, so a test can go on from there.
 */
#include "document/undo_history.h"

#include <gtest/gtest.h>

namespace kuv::test {
namespace {

class Undo : public testing::Test {
protected:
    Undo() { history.Reset(state); }

    /// Each edit raises the master level by one, which thus tells the states apart.
    void EditAfter(double ms) {
        ++state.preset.master_output_db;
        history.Push(state, nowMs += ms);
    }

    std::vector<int> UndoAll() {
        std::vector<int> levels;
        while (const auto restored = history.Undo(state.preset)) {
            state = *restored;
            levels.push_back(state.preset.master_output_db);
        }
        return levels;
    }

    UndoSnapshot state;
    UndoHistory history;
    double nowMs = 0;
};

TEST_F(Undo, EditsInQuickSuccessionAreOneStep) {
    // The pause is measured from the edit before: levels 1 to 3 merge although they span 1198 ms,
    // and a pause of 600 ms starts a new step. EndStep then splits off level 6 after just 1 ms,
    // and level 7, pushed under the guard, gets no step of its own.
    for (const double ms : {0, 599, 599, 600, 1}) {
        EditAfter(ms);
    }
    history.EndStep();
    EditAfter(1);
    {
        const UndoSuppressGuard guard{history};
        EditAfter(1000);
    }
    EditAfter(1000);
    EXPECT_EQ(UndoAll(), (std::vector{6, 5, 3, 0}));
}

TEST_F(Undo, AnEditAfterAnUndoIsANewStepAndEndsRedoing) {
    EditAfter(1000);
    EditAfter(1000);
    UndoAll();
    // Changed without a push: redoing has to carry this value over from the preset passed in.
    state.preset.rec_input_gain = 40;
    state = history.Redo(state.preset).value();
    EXPECT_EQ(state.preset.rec_input_gain, 40);
    EXPECT_TRUE(history.CanRedo());
    EditAfter(1);
    EXPECT_FALSE(history.Redo(state.preset));
    EXPECT_EQ(UndoAll(), (std::vector{1, 0}));
}

TEST_F(Undo, FiftyStepsAreKept) {
    for (int i = 0; i < 60; ++i) {
        EditAfter(1000);
    }
    EXPECT_EQ(UndoAll().size(), 50u);
    EXPECT_EQ(state.preset.master_output_db, 10);
}

TEST_F(Undo, OlderSamplesCountOnceAndAreDroppedBeyondTheLimit) {
    for (int i = 0; i < 20; ++i) {
        state.preset.slots[0].sample_data = Bytes(1'920'044);
        EditAfter(1000);
        EditAfter(1000);
    }
    // Each round assigns a new buffer, shared by two states. The sample still in use is not
    // counted, sixteen older ones are: 16 * 1,920,044 = 30,720,704. They account for 32 steps, and
    // the earlier state on the newest sample is the 33rd.
    EXPECT_EQ(history.UndoHistoryBytes(), 30'720'704u);
    EXPECT_EQ(UndoAll().size(), 33u);
    history.Reset(state);
    EXPECT_EQ(history.UndoHistoryBytes(), 0u);
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(Undo, SamplesOfEqualIdAndSizeAreToldApartByTheirBytes) {
    for (const Bytes& audio : {Bytes{1, 2}, Bytes{3, 4}, Bytes{3, 4}}) {
        PresetDocument read;
        read.slots[0].sample_data = audio;
        // Lets the document just read use the current preset's buffer where the bytes are equal,
        // so the third state shares its sample with the second.
        ShareUnchangedSamples(read, state.preset);
        state.preset = read;
        EditAfter(1000);
    }
    EXPECT_TRUE(SharesAllSamples(history.Undo(state.preset).value().preset, state.preset));
    const PresetDocument first = history.Undo(state.preset).value().preset;
    EXPECT_FALSE(SharesAllSamples(first, state.preset));
    EXPECT_EQ(first.slots[0].sample_data, SharedBytes(Bytes{1, 2}));
}

}  // namespace
}  // namespace kuv::test
