/*
 * Runs the sampler panel in a headless frame and checks what clicks, drags, ticks and document
 * changes do to its controls and to the state behind them. A click travels from the frame through
 * the rig's listener to the panels, and the rig refreshes both panels after the report. A test
 * that writes to the document itself has to call `RefreshAll` before it reads a control. Behaviour
 * that runs on time is driven by ticks, given to the actions first and to the panel second,
 * because the panel shows what the actions hold.
 */
#include <gmock/gmock.h>

#include "document/wav.h"
#include "ui/controls/colors.h"
#include "ui/editor/panels/panel_rig.h"

namespace kuv::test {
namespace {

using vst3::Tag;
using vst3::winui::Chip;
using vst3::winui::Knob;
using vst3::winui::PadButton;
using vst3::winui::PaletteColor;
using vst3::winui::ThemeColor;

// Changes the document alone: a test that needs the sample in the engine has to send it, and one
// that reads the controls has to refresh. Length and end are both set to `frames`, so the slot
// spans the whole sample, and the id differs from slot to slot.
void GiveSample(PanelRig& rig, int slot, int frames) {
    auto& record = rig.document.preset.slots[slot];
    record.sample_data = EncodeWav16(std::vector<std::int16_t>(frames, 8000), 32000);
    record.sample_length_smpl = record.sample_end_smpl = frames;
    record.sample_id = "id" + std::to_string(slot);
}

TEST(SamplerPanel, ShowsTheSelectedSlotsSettings) {
    PanelRig rig;
    auto& slot = rig.document.preset.slots[0];
    slot.output = OutputBus::Out3;
    slot.root_key = 120;
    slot.voice_mode = VoiceMode::Mono;
    slot.output_pan = 20;
    rig.RefreshAll();

    auto& output = rig.Find<Chip>(Tag::Output);
    EXPECT_EQ(output.Text(), "OUT 3");
    EXPECT_EQ(output.Style().text, PaletteColor(ThemeColor::ChipLit));
    // The stored key is 120 and the display reads 99, so the number shown is not the stored one.
    EXPECT_EQ(rig.Find<vst3::winui::SegDisplay>(Tag::RootKey).IntValue(), 99);
    EXPECT_TRUE(rig.Find<vst3::winui::MiniKnob>(Tag::Portamento).isVisible());
    // Index 12 among the slot knobs is the pan, and it shows the stored 20 unchanged.
    EXPECT_EQ(rig.Find<Knob>(Tag::SlotKnob, 12).IntValue(), 20);
    // Without a sample COPY, CLEAR and SAVE are off; loop mode off fades the crossfade.
    EXPECT_FALSE(rig.Find<Chip>(Tag::CopySlot).IsEnabled());
    EXPECT_TRUE(rig.Find<Chip>(Tag::LoadSample).IsEnabled());
    EXPECT_TRUE(rig.Find<vst3::winui::MiniKnob>(Tag::Crossfade).IsDisabled());
    // With the record input off, the record pads take no presses.
    EXPECT_TRUE(rig.Find<PadButton>(Tag::RecordPad, 2).IsDisabled());

    slot.output = OutputBus::Master;
    slot.voice_mode = VoiceMode::Poly;
    rig.RefreshAll();
    // `output` still refers to the chip found before the change, so this also checks that a
    // refresh updates the existing view instead of replacing it.
    EXPECT_EQ(output.Text(), "MASTER");
    EXPECT_EQ(output.Style().border, PaletteColor(ThemeColor::ChipBorder));
    EXPECT_FALSE(rig.Find<vst3::winui::MiniKnob>(Tag::Portamento).isVisible());
}

TEST(SamplerPanel, PadsSelectAndDraggingOverTheMuteChipsMutesThem) {
    PanelRig rig;
    rig.frame.Click(PanelRig::Centre(rig.Find<PadButton>(Tag::SlotPad, 3)));
    EXPECT_EQ(rig.document.selectedSlot, 3);
    EXPECT_TRUE(rig.Find<PadButton>(Tag::SlotPad, 3).IsSelected());
    // Slots count from 0 in the document and from 1 in the title, so slot 3 reads "SAMPLE 4".
    EXPECT_EQ(rig.Find<vst3::winui::ModelTitle>(Tag::SlotTitle).Text(), "SAMPLE 4");

    // The drag starts on one mute chip and ends on the next. Slot 0 lies outside it and has to
    // stay unmuted.
    rig.frame.Drag(PanelRig::Centre(rig.Find<Chip>(Tag::PadMute, 1)),
                   PanelRig::Centre(rig.Find<Chip>(Tag::PadMute, 2)));
    const auto& slots = rig.document.preset.slots;
    EXPECT_EQ(std::tuple(slots[0].mute, slots[1].mute, slots[2].mute),
              std::tuple(false, true, true));
    rig.RefreshAll();  // The window refreshes the panel when the actions ask it to.
    EXPECT_EQ(rig.Find<Chip>(Tag::PadMute, 2).getValue(), 1.0F);
}

TEST(SamplerPanel, ARecordPadRecordsWhileItIsHeldOnceTheInputIsOn) {
    PanelRig rig;
    auto& pad = rig.Find<PadButton>(Tag::RecordPad, 2);
    // A false result means that no view took the press. The arm bits are checked as well, so the
    // pad must have no effect behind the scenes either.
    EXPECT_FALSE(rig.frame.Press(PanelRig::Centre(pad)));
    EXPECT_EQ(rig.actions.sampler.RecordArmBits(), 0U);

    rig.frame.Click(PanelRig::Centre(rig.Find<vst3::winui::InputToggle>(Tag::RecordInputMode)));
    EXPECT_EQ(rig.document.preset.rec_input_mode, 1);
    EXPECT_TRUE(rig.frame.Press(PanelRig::Centre(pad)));
    // One bit stands for each pad: pad 2 gives 1 << 2, which is 0b100.
    EXPECT_EQ(rig.actions.sampler.RecordArmBits(), 0b100U);
    rig.frame.Release(PanelRig::Centre(pad));
    EXPECT_EQ(rig.actions.sampler.RecordArmBits(), 0U);
}

TEST(SamplerPanel, AHeldSlotTitleLightsTheSlotsActivityBarWithOrWithoutASample) {
    for (const bool withSample : {true, false}) {
        PanelRig rig;
        if (withSample) {
            GiveSample(rig, 0, 1000);
            // `GiveSample` fills the document only, so the sample and then the parameters are sent
            // to the engine before anything is rendered.
            rig.document.SendAllSlotSamples();
            rig.document.SyncEngineParameters();
        }
        const auto shownActivity = [&rig] {
            // Order matters here: the engine renders a block, the actions take their meter step,
            // and only then does the panel update its bar.
            rig.rig.Render(64);
            rig.actions.Tick(vst3::TickStep::Meters);
            rig.sampler->Tick(vst3::TickStep::Meters);
            // The first slot's bar, under its pad.
            const VSTGUI::CPoint bar{200.53, 114.78};
            for (std::uint32_t i = 0; i < rig.frame.Frame().getNbViews(); ++i) {
                auto* view = dynamic_cast<vst3::winui::Rule*>(rig.frame.Frame().getView(i));
                if (view != nullptr && view->getViewSize().pointInside(bar)) {
                    return view->isVisible();
                }
            }
            // Throwing keeps a moved or missing bar from passing as an unlit one, which the last
            // check of the loop expects.
            throw std::runtime_error("no activity bar");
        };
        const auto title = PanelRig::Centre(rig.Find<vst3::winui::ModelTitle>(Tag::SlotTitle));
        ASSERT_TRUE(rig.frame.Press(title));
        EXPECT_TRUE(shownActivity()) << "with sample " << withSample;
        rig.frame.Release(title);
        (void)shownActivity();  // What was held since the last tick.
        EXPECT_FALSE(shownActivity()) << "with sample " << withSample;
    }
}

TEST(SamplerPanel, CopySlotModeGivesUpAfterTenSeconds) {
    PanelRig rig;
    GiveSample(rig, 0, 100);
    rig.RefreshAll();
    auto& copy = rig.Find<Chip>(Tag::CopySlot);
    // The click arms the mode. It works only because slot 0 has a sample and the panel was
    // refreshed, as the chip is off for an empty slot.
    rig.frame.Click(PanelRig::Centre(copy));
    // 33 ms ticks: the 304th after arming ends the mode.
    for (int tick = 1; tick <= 304; ++tick) {
        rig.actions.Tick(vst3::TickStep::Blink);
        rig.sampler->Tick(vst3::TickStep::Blink);
        // 303 ticks make 9999 ms, just short of the ten seconds, and the 304th makes 10032 ms. The
        // assertion stops at the first wrong tick instead of failing hundreds of times.
        ASSERT_EQ(copy.getValue(), tick < 304 ? 1.0F : 0.0F) << "tick " << tick;
    }
    EXPECT_FALSE(rig.Find<PadButton>(Tag::SlotPad, 0).IsDimmed());
}

TEST(SamplerPanel, ModesAreStillLitAfterTheViewsAreBuiltAgain) {
    PanelRig rig;
    GiveSample(rig, 0, 100);
    rig.RefreshAll();
    rig.frame.Click(PanelRig::Centre(rig.Find<Chip>(Tag::CopySlot)));
    rig.frame.Click(PanelRig::Centre(rig.Find<vst3::winui::TopBarChip>(Tag::MidiFollow)));
    ASSERT_FALSE(rig.modes.CopySlotSource());  // Any other control ends copy-slot mode.
    // The mode is armed again because the click on MIDI follow has just ended it. The rebuild has
    // to find both states set.
    rig.frame.Click(PanelRig::Centre(rig.Find<Chip>(Tag::CopySlot)));
    ASSERT_TRUE(rig.modes.CopySlotSource());

    rig.status.Show("COPY SLOT", "pick a target", rig.feedback.nowMs);

    // Rebuilding removes the old views from the frame, so a reference found earlier must not be
    // used from here on. Each check below looks its control up again.
    rig.Rebuild();
    EXPECT_EQ(rig.Find<Chip>(Tag::CopySlot).getValue(), 1.0F);
    EXPECT_TRUE(rig.Find<PadButton>(Tag::SlotPad, 2).IsDimmed()) << "the first half of the blink";
    EXPECT_EQ(rig.FindView<vst3::winui::LastChangedLabel>().Value(), "pick a target");
    EXPECT_TRUE(rig.Find<vst3::winui::TopBarChip>(Tag::MidiFollow).IsActive());
    // The pads of the new views must still complete the copy: slot 5 receives the 100 frames of
    // slot 0, and that ends the mode.
    rig.frame.Click(PanelRig::Centre(rig.Find<PadButton>(Tag::SlotPad, 5)));
    EXPECT_EQ(rig.document.preset.slots[5].sample_length_smpl, 100);
    EXPECT_EQ(rig.Find<Chip>(Tag::CopySlot).getValue(), 0.0F);
    EXPECT_FALSE(rig.Find<PadButton>(Tag::SlotPad, 2).IsDimmed());
}

TEST(SamplerPanel, MidiLearnMarksEachBindableControlThreeUnitsBeyondItsEdges) {
    struct Mark {
        int target;  ///< Its number, as automation and the mapping file know it.
        double x, y, width, height;
    };
    // The knobs stand in one row and share a size, so only their x differs in the table.
    constexpr double kKnobTop = 263.2;
    constexpr double kKnobWidth = 33.0;
    constexpr double kKnobHeight = 46.8;
    // The sliders, the knobs from OCTAVE to LEVEL, then MUTE and SOLO.
    const Mark marks[] = {
        {17, 721.98, 90.97, 232.42, 12.8},
        {15, 721.98, 136.28, 232.42, 12.8},
        {16, 721.98, 181.59, 232.42, 12.8},
        {11, 229.33, kKnobTop, kKnobWidth, kKnobHeight},
        {0, 282.33, kKnobTop, kKnobWidth, kKnobHeight},
        {6, 335.33, kKnobTop, kKnobWidth, kKnobHeight},
        {9, 399.34, kKnobTop, kKnobWidth, kKnobHeight},
        {8, 452.34, kKnobTop, kKnobWidth, kKnobHeight},
        {7, 505.34, kKnobTop, kKnobWidth, kKnobHeight},
        {4, 569.38, kKnobTop, kKnobWidth, kKnobHeight},
        {3, 622.38, kKnobTop, kKnobWidth, kKnobHeight},
        {5, 675.38, kKnobTop, kKnobWidth, kKnobHeight},
        {1, 739.39, kKnobTop, kKnobWidth, kKnobHeight},
        {2, 792.39, kKnobTop, kKnobWidth, kKnobHeight},
        {14, 856.41, kKnobTop, kKnobWidth, kKnobHeight},
        {13, 909.41, kKnobTop, kKnobWidth, kKnobHeight},
        {12, 962.41, kKnobTop, kKnobWidth, kKnobHeight},
        {10, 96.59, 257.5, 48, 20},
        {26, 96.59, 289.5, 48, 20},
    };
    PanelRig rig;
    const auto targets = rig.sampler->LearnTargets();
    // Targets are compared by position, so their order is part of what is checked. The size is
    // asserted first because the loop indexes `targets` by the length of `marks`.
    ASSERT_EQ(targets.size(), std::size(marks));
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        const Mark& mark = marks[i];
        const VSTGUI::CRect& rect = targets[i].rect;
        EXPECT_EQ(targets[i].target, mark.target) << "mark " << i;
        // For the first knob, x 229.33 and width 33 give a left edge of 226.33 and a right edge of
        // 265.33. The tolerance only absorbs floating-point rounding.
        EXPECT_NEAR(rect.left, mark.x - 3, 1e-9) << "target " << mark.target;
        EXPECT_NEAR(rect.top, mark.y - 3, 1e-9) << "target " << mark.target;
        EXPECT_NEAR(rect.right, mark.x + mark.width + 3, 1e-9) << "target " << mark.target;
        EXPECT_NEAR(rect.bottom, mark.y + mark.height + 3, 1e-9) << "target " << mark.target;
    }
}

TEST(SamplerPanel, TheWaveformNameFieldComesBackWithEveryOpening) {
    PanelRig rig;
    GiveSample(rig, 0, 1000);
    rig.document.preset.slots[0].display_file_name = "snare";
    rig.RefreshAll();
    auto& edit = rig.Find<Chip>(Tag::EditSample);
    auto& field = *rig.dialogs.waveformNameField;
    // The second round shows that closing leaves the field able to appear again, with its text and
    // place intact.
    for (int opening = 0; opening < 2; ++opening) {
        rig.frame.Click(PanelRig::Centre(edit));
        ASSERT_TRUE(rig.dialogs.waveform->IsOpen());
        EXPECT_TRUE(field.isVisible()) << "opening " << opening;
        EXPECT_EQ(field.getText().getString(), "snare");
        EXPECT_EQ(field.getViewSize(), rig.dialogs.waveform->Layout().nameBox);
        (void)rig.frame.TakeRedraws();
        // The redraws caused by opening were taken just before, so the count below belongs to
        // these two ticks alone.
        rig.sampler->Tick(vst3::TickStep::TextFields);
        rig.sampler->Tick(vst3::TickStep::Waveform);
        EXPECT_EQ(rig.frame.TakeRedraws(), 0) << "a tick that changes nothing draws nothing";
        rig.frame.Click(PanelRig::Centre(edit));
        EXPECT_FALSE(rig.dialogs.waveform->IsOpen());
        EXPECT_FALSE(field.isVisible());
    }
}

TEST(SamplerPanel, ClosingTheWaveformEditorFromOutsideEndsItsPreview) {
    PanelRig rig;
    GiveSample(rig, 0, 1000);
    rig.frame.Click(PanelRig::Centre(rig.Find<Chip>(Tag::EditSample)));
    rig.dialogs.waveform->onPlay(true);
    ASSERT_TRUE(rig.actions.sampler.audition.Playing());

    // No control reports this closing, so the panel learns of it only at the refresh that follows.
    rig.dialogs.waveform->Close();  // As Escape does.
    rig.sampler->Refresh(vst3::DialogId::Waveform);
    EXPECT_FALSE(rig.actions.sampler.audition.Playing());

    // The load-sample browser's preview plays with the waveform editor closed.
    rig.actions.sampler.audition.Start();
    // The preview must end when the editor goes from open to closed, not at every refresh that
    // finds it closed. Otherwise this refresh would silence a preview that belongs to the browser.
    rig.sampler->Refresh(vst3::DialogId::Waveform);
    EXPECT_TRUE(rig.actions.sampler.audition.Playing());
}

}  // namespace
}  // namespace kuv::test
