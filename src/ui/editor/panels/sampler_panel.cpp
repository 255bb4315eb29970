/*
 * Runs the sampler panel between its views and the editor's actions. Build fills views_, which the
 * refreshes, the ticks and LearnTargets then read. Control changes go the other way: HandleControl
 * tries the pad rows, then the controls that need no slot, and passes the rest to
 * HandleSlotControl once the selected slot is known to be valid. Work for the waveform editor is
 * left to waveform_, which Wire connects to the dialogs.
 */
#include "ui/editor/panels/sampler_panel.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kuv::vst3 {
namespace {

/// The meter redraws for changes of at least this much, in dB.
constexpr double kMeterStepDb = 0.05;
// A click on the slot title has no key velocity of its own, so the recorded step gets this one.
constexpr int kStepRecordVelocity = 100;

/// The index of `tag` in the row of `count` controls that starts at `first`, or -1.
int RowIndex(std::int32_t tag, Tag first, int count) {
    // Tags in a row are consecutive, so the difference is the index. With a count of 4, the tag 3
    // above first gives 3, while 4 above and 1 below both give -1.
    const int index = tag - TagNumber(first);
    return index >= 0 && index < count ? index : -1;
}

}  // namespace

void SamplerPanel::Build(BuildTarget& target) {
    // Clears the pointers of an earlier build, so that none of them can refer to a view that is
    // gone.
    views_ = SamplerPanelViews{};
    auto& settings = actions_.sampler.settings;
    BuildSamplerPanelViews(
        target, views_, [&settings](int slot, bool pressed) { settings.PaintMute(slot, pressed); });
}

std::vector<winui::MidiLearnTarget> SamplerPanel::LearnTargets() const {
    std::vector<winui::MidiLearnTarget> targets;
    // A view that was not built yields no target.
    const auto add = [&targets](SlotTarget target, const VSTGUI::CView* view) {
        if (view != nullptr) {
            targets.push_back(LearnTargetAround(target, view->getViewSize()));
        }
    };
    // A slider's track: the ruler below it is no part of the mark.
    for (const auto& [target, slider] : {std::pair{SlotTarget::Start, views_.startSlider},
                                         {SlotTarget::End, views_.endSlider},
                                         {SlotTarget::Loop, views_.loopSlider}}) {
        if (slider != nullptr) {
            targets.push_back(LearnTargetAround(target, slider->Track()));
        }
    }
    // The knob's own place: its view reaches further, for the ring and the label.
    for (const SamplerKnob& knob : kSamplerKnobs) {
        // The table supplies the place, so a mark is added for every knob without looking at its
        // view.
        targets.push_back(LearnTargetAround(
            knob.target, {knob.x, knob.y, knob.x + knob.width, knob.y + knob.height}));
    }
    add(SlotTarget::Mute, views_.muteChip);
    add(SlotTarget::Solo, views_.soloChip);
    return targets;
}

void SamplerPanel::Wire(DialogStack& dialogs) {
    waveform_.Wire(dialogs);
    loadSampleDialog_ = dialogs.loadSample;
}

void SamplerPanel::Refresh(PanelId panel) {
    if (panel != PanelId::Sampler) {
        return;
    }
    const auto& document = context_.document;
    RefreshSamplerPanelViews(views_, document, actions_.sampler.RecordArmBits());
    // The index reads the slots array, so it is checked first. This has to follow the plain
    // refresh: that one writes the stored loop mode on the chip, and this one replaces it with the
    // modulated mode.
    if (document.selectedSlot >= 0 && document.selectedSlot < kSlotCount) {
        RefreshLiveModulation(views_, document.preset.slots[document.selectedSlot],
                              actions_.sequencer.LiveModulation());
    }
    RefreshCopyChip();
    views_.pads.RefreshPadBlink(context_.modes);
}

void SamplerPanel::Refresh(DialogId dialog) {
    if (dialog == DialogId::Waveform) {
        waveform_.Refresh();
    }
}

void SamplerPanel::RefreshCopyChip() {
    if (views_.copyChip != nullptr) {
        const float value = context_.modes.CopySlotSource() ? 1.0F : 0.0F;
        // The blink tick calls this over and over, so the chip is redrawn only when its state has
        // changed.
        if (views_.copyChip->getValue() != value) {
            views_.copyChip->setValue(value);
            views_.copyChip->invalid();
        }
    }
}

bool SamplerPanel::HandleControl(VSTGUI::CControl& control) {
    const auto tag = control.getTag();
    const bool on = control.getValue() > 0.5F;
    auto& sampler = actions_.sampler;
    // The press is passed on without the on state, whereas the record and mute pads below hand it
    // over.
    if (const int slot = RowIndex(tag, Tag::SlotPad, kSlotCount); slot >= 0) {
        sampler.slots.PressSlotPad(slot);
        return true;
    }
    if (const int slot = RowIndex(tag, Tag::RecordPad, kSlotCount); slot >= 0) {
        sampler.SetRecordArm(slot, on);
        return true;
    }
    if (const int slot = RowIndex(tag, Tag::PadMute, kSlotCount); slot >= 0) {
        sampler.settings.SetSlotMute(slot, on);
        return true;
    }
    // Rounds to the nearest whole number: 63.6 becomes 64, where a plain cast would give 63.
    const int value = static_cast<int>(std::lround(control.getValue()));
    if (tag == TagNumber(Tag::RecordInputMode)) {
        // Only the press steps the mode. The release is still reported as handled, so that one
        // click moves it once.
        if (on) {
            sampler.StepRecordInputMode();
        }
        return true;
    }
    if (tag == TagNumber(Tag::RecordLevel)) {
        sampler.SetRecordLevel(value);
        return true;
    }
    if (tag == TagNumber(Tag::MonitorLevel)) {
        sampler.SetMonitorLevel(value);
        return true;
    }
    if (tag == TagNumber(Tag::SampleNameField)) {
        waveform_.TakeName();
        return true;
    }
    // HandleSlotControl and CurrentSlotRecord work on the selected slot, and the check is not
    // repeated there.
    if (context_.document.selectedSlot < 0 || context_.document.selectedSlot >= kSlotCount) {
        return false;
    }
    return HandleSlotControl(static_cast<Tag>(tag), on, value);
}

bool SamplerPanel::HandleSlotControl(Tag tag, bool on, int value) {
    auto& sampler = actions_.sampler;
    if (tag == Tag::SlotTitle) {
        // The result decides whether a note is recorded as well; the note takes the slot's own
        // root key and channel.
        if (sampler.PressSlotTitle(on)) {
            const SlotPreset& slot = context_.document.CurrentSlotRecord();
            actions_.sequencer.recorder.StepRecordNote(slot.root_key, kStepRecordVelocity,
                                                       slot.channel,
                                                       std::numeric_limits<double>::quiet_NaN());
        }
        return true;
    }
    // The builder tags knob n with the n-th tag from SlotKnob, so this index is also the knob's
    // place in kSamplerKnobs.
    if (const int knob = RowIndex(TagNumber(tag), Tag::SlotKnob, kSamplerKnobCount); knob >= 0) {
        sampler.settings.SetKnob(knob, value);
        return true;
    }
    // Both setters tell by their result whether the tag was theirs; the switches are tried only
    // when SetValue declines.
    if (sampler.settings.SetValue(tag, value) || sampler.settings.SetSwitch(tag, on)) {
        return true;
    }
    if (!on) {
        // A release does nothing but is taken for the tags from EditSample to SaveSample. This
        // relies on their order in the enum: a tag inserted between them joins the range.
        return tag >= Tag::EditSample && tag <= Tag::SaveSample;
    }
    switch (tag) {
        case Tag::EditSample:
            waveform_.Toggle();
            return true;
        case Tag::CopySlot:
            sampler.slots.ToggleCopySlotMode();
            return true;
        case Tag::ClearSlot:
            sampler.slots.AskClearSlot();
            return true;
        case Tag::SaveSample:
            sampler.samples.SaveSlotSampleAsWav();
            return true;
        default:
            // LOAD opens the library's load-sample dialog, which answers it.
            return false;
    }
}

void SamplerPanel::ShowMeter() {
    auto* meter = views_.recMeter;
    if (meter == nullptr) {
        return;
    }
    const double level = actions_.sampler.InputMeterDb();
    const bool armed = context_.document.preset.rec_input_mode != 0;
    // Compared with the level the meter holds: from -12.00 dB a move to -11.97 is skipped and one
    // to -11.90 is shown. Small moves in one direction add up until they reach the step, and a
    // change of the armed state is shown at any level.
    if (std::abs(level - meter->LevelDb()) >= kMeterStepDb || armed != meter->IsActive()) {
        meter->SetLevelDb(level);
        meter->SetActive(armed);
    }
}

void SamplerPanel::Tick(TickStep step) {
    switch (step) {
        case TickStep::Meters:
            ShowMeter();
            views_.pads.ShowActivity(actions_.sampler.ActivityBits());
            break;
        case TickStep::Blink:
            // Repeated here so that a change of mode shows without waiting for a panel refresh.
            RefreshCopyChip();
            views_.pads.RefreshPadBlink(context_.modes);
            break;
        case TickStep::TextFields:
            waveform_.SyncNameField();
            break;
        case TickStep::Waveform:
            waveform_.ShowPlayback();
            break;
        default:
            break;
    }
}

}  // namespace kuv::vst3
