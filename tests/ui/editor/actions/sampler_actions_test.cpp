/*
 * Checks the sampler's controls from the action to its effects: the value in the document, the
 * status text, the parameter report to the host and the sound of the engine. Edits go from the
 * actions to the document and engine, while automation and restore results come back from the
 * engine on Tick. Tests that listen after a change render some frames first, so that glides and
 * releases have run out. The loops build a new rig for each case, so no state carries over.
 */
#include <gmock/gmock.h>

#include "engine/audio_engine.h"
#include "engine/parameter_ids.h"
#include "ui/editor/actions/sampler_rig.h"

namespace kuv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using vst3::Tag;
using Texts = FakeFeedback::Texts;

// The two halves meet at 0 dB in the middle. For knob 250, x = 0.25 gives -48 x (1 - 0.7071) =
// -14.06, rounded to -14; for 750 it is 24 x 0.75 - 12 = 6.
TEST(SamplerActions, TheMasterKnobFollowsItsCurve) {
    struct Case {
        double knob;
        int db;
        const char* text;
    };
    // Above the middle 24 x - 12 dB; below it -48 (1 - sqrt(2 x)) dB, with x = knob / 1000.
    for (const auto [knob, db, text] : {Case{0, -48, "-48 dB"},
                                        {250, -14, "-14 dB"},
                                        {500, 0, "+0 dB"},
                                        {750, 6, "+6 dB"},
                                        {1000, 12, "+12 dB"}}) {
        SamplerRig rig;
        rig.actions.SetMasterFromKnob(knob);
        EXPECT_EQ(rig.document.preset.master_output_db, db) << "knob " << knob;
        EXPECT_EQ(rig.feedback.status, (Texts{"VOLUME", text}));
    }
}

TEST(SamplerActions, SwitchesStepOnAPressAndNameTheirNewState) {
    struct Case {
        Tag tag;
        void (*prepare)(SlotPreset&);
        Texts status;
    };
    // The outputs step round in a circle: OUT 5 goes on to MASTER, and MASTER, the initial state,
    // to OUT 1.
    const Case cases[] = {
        {Tag::Output, [](SlotPreset& s) { s.output = OutputBus::Out5; }, {"OUTPUT", "MASTER"}},
        {Tag::Output, [](SlotPreset&) {}, {"OUTPUT", "OUT 1"}},
        {Tag::LoopMode,
         [](SlotPreset& s) { s.loop_mode = LoopMode::Alternate; },
         {"LOOP MODE", "OFF"}},
        {Tag::LfoTarget,
         [](SlotPreset& s) { s.lfo_target = LfoTarget::Lpf; },
         {"LFO TARGET", "LOOP"}},
        {Tag::LfoPhase, [](SlotPreset&) {}, {"LFO PHASE", "TRIG"}},
        {Tag::VoiceMode, [](SlotPreset&) {}, {"VOICE MODE", "MONO"}},
    };
    for (const auto& [tag, prepare, status] : cases) {
        SamplerRig rig;
        prepare(rig.document.preset.slots[0]);
        const SlotPreset before = rig.document.preset.slots[0];
        // The release of the switch is handled as well, but must leave the whole slot as it was.
        EXPECT_TRUE(rig.actions.settings.SetSwitch(tag, false));
        EXPECT_EQ(rig.document.preset.slots[0], before) << status.first;
        EXPECT_TRUE(rig.actions.settings.SetSwitch(tag, true));
        EXPECT_EQ(rig.feedback.status, status);
    }
}

TEST(SamplerActions, AKnobTurnIsHeardAndReportedOnce) {
    SamplerRig rig;
    ASSERT_TRUE(rig.actions.samples.LoadSampleIntoSlot(rig.WriteWav("tone.wav", 32000),
                                                       WavChannel::Left, false));
    const float loud = rig.PlayPeak();
    // Drops whatever the load reported, so that the checks below count only the edits.
    rig.reports.clear();

    rig.actions.settings.SetKnob(13, 50);  // LEVEL
    EXPECT_EQ(rig.feedback.status, (Texts{"LEVEL", "50"}));
    EXPECT_THAT(rig.reports, ElementsAre(Report{0, ToIndex(SlotTarget::Level), 50}));
    (void)rig.rig.Render(4000);  // The level glides to its new value.
    EXPECT_LT(rig.PlayPeak(), 0.95F * loud);

    rig.actions.settings.SetSwitch(Tag::Mute, true);
    (void)rig.rig.Render(4000);
    EXPECT_EQ(rig.PlayPeak(), 0.0F);
    // One report for the knob and one for the switch; the rendering in between adds none.
    EXPECT_EQ(rig.reports.size(), 2U);
}

TEST(SamplerActions, AutomationMovesTheSlotWithoutAnEcho) {
    SamplerRig rig;
    // The engine takes the automated value in while rendering, and the tick then carries it into
    // the document. It goes to slot index 2, although slot 0 is the selected one.
    rig.rig.Automate(SlotParamId(2, SlotTarget::Coarse), 0.75);  // -12..12: +6
    (void)rig.rig.Render(64);
    rig.Tick();
    EXPECT_EQ(rig.document.preset.slots[2].coarse, 6);
    EXPECT_EQ(rig.feedback.status, (Texts{"COARSE", "6"}));
    EXPECT_THAT(rig.reports, IsEmpty());

    // The host has the automated value: an edit after it is reported alone.
    rig.actions.settings.SetKnob(1, 3);
    EXPECT_THAT(rig.reports, ElementsAre(Report{0, ToIndex(SlotTarget::Coarse), 3}));
}

TEST(SamplerActions, SayOnceWhichSlotsOfARestoredStateHoldASampleThatCannotBeRead) {
    // Bit 0 stands for slot 1, so 0b1001 names slots 1 and 4, and 0b110010 names slots 2, 5 and 6.
    // The three cases cover the wording for one, two and more slots.
    for (const auto& [slots, message] :
         {std::pair{0b10U, "Could not read the sample of slot 2."},
          {0b1001U, "Could not read the samples of slots 1 and 4."},
          {0b110010U, "Could not read the samples of slots 2, 5 and 6."}}) {
        SamplerRig rig;
        rig.rig.engine->UnreadableSamples = slots;  // as the restore leaves them
        rig.Tick();
        EXPECT_EQ(rig.feedback.question, (Texts{"Load failed", message}));
        // Cleared so that a repeat on the second tick would show.
        rig.feedback.question = {};
        rig.Tick();
        EXPECT_EQ(rig.feedback.question, Texts{}) << message;
    }
}

TEST(SamplerActions, MidiFollowAndTheOutputBypassOutliveTheEditor) {
    SamplerRig rig;
    rig.document.preset.slots[0].channel = 0;  // As a file may hold it.
    rig.actions.ToggleMidiFollow();
    EXPECT_EQ(rig.rig.engine->ChannelOverride.load(), 0);
    // The selection is set directly in the document, so the override follows it at the next tick.
    rig.document.selectedSlot = 3;
    rig.Tick();
    EXPECT_EQ(rig.rig.engine->ChannelOverride.load(), 3);
    rig.actions.ToggleBypassOutputs();
    EXPECT_EQ(rig.feedback.status, (Texts{"BYPASS INDIVIDUAL OUTS", "ON"}));

    // A second set of actions on the same context acts as the reopened editor. It can know both
    // settings only if they are kept outside the first one.
    const vst3::SamplerActions next{rig.context};
    EXPECT_TRUE(next.MidiFollowsSelectedSlot());
    EXPECT_TRUE(next.BypassOutputs());
}

TEST(SamplerActions, ClosingEndsTheHeldNoteThePreviewAndTheRecording) {
    SamplerRig rig;
    // 32000 frames are far more than the 10000 or so rendered below, so the silence at the end
    // comes from OnClose and not from the end of the sample.
    ASSERT_TRUE(rig.actions.samples.LoadSampleIntoSlot(rig.WriteWav("long.wav", 32000),
                                                       WavChannel::Left, false));
    EXPECT_TRUE(rig.actions.PressSlotTitle(true));
    rig.actions.audition.Start();
    // Arming slot index 2 sets bit 2 of the mask, 0b100.
    rig.actions.SetRecordArm(2, true);
    EXPECT_EQ(rig.actions.RecordArmBits(), 0b100U);
    (void)rig.rig.Render(1000);

    rig.actions.OnClose();
    EXPECT_FALSE(rig.actions.audition.Playing());
    EXPECT_EQ(rig.actions.RecordArmBits(), 0U);
    (void)rig.rig.Render(8000);  // The release.
    EXPECT_EQ(std::ranges::max(rig.rig.Render(1000)), 0.0F);
}

}  // namespace
}  // namespace kuv::test
