/*
 * Shows the document's state in the sampler panel's views, without changing the document.
 * RefreshSamplerPanelViews takes the selected slot and passes it to a helper for each group of
 * controls, then fills the channel, the root key and the knobs. RefreshLiveModulation adds the
 * sequencer's current modulation on top of those views. Null view pointers are skipped throughout,
 * so a panel that is only partly built can be refreshed.
 */
#include <algorithm>
#include <string>

#include "engine/control_target.h"
#include "ui/controls/colors.h"
#include "ui/editor/model/slot_samples.h"
#include "ui/editor/panels/sampler_panel_views.h"

namespace kuv::vst3 {
namespace {

using winui::PaletteColor;
using winui::ThemeColor;

constexpr double kOutputBorderAlpha = 0.6;
constexpr double kInactiveTargetAlpha = 0.35;
// A position in kSamplerKnobs, so it has to change along with the table's order.
constexpr int kDelayKnob = 5;
constexpr int kHighestRootShown = 99;

// A template because knobs, mini knobs, sliders and displays are separate classes that share only
// the method's name. The inner call goes to the view's own ShowValue and is no recursion.
template <typename View>
void ShowValue(View* view, int value) {
    if (view != nullptr) {
        view->ShowValue(value);
    }
}

void SetChipText(winui::Chip* chip, const std::string& text) {
    if (chip != nullptr) {
        chip->SetText(text);
    }
}

void SetText(VSTGUI::CTextLabel* label, const std::string& text) {
    // The comparison spares the label a needless setText on refreshes that leave the name as it
    // was.
    if (label != nullptr && label->getText().getString() != text) {
        label->setText(text.c_str());
    }
}

std::string OutputLabel(OutputBus output) {
    const int bus = static_cast<int>(output);
    // Bus 3 reads OUT 3, while 0 or 6 reads MASTER, so a number outside 1 to 5 still gets a usable
    // label.
    return bus >= 1 && bus <= 5 ? "OUT " + std::to_string(bus) : "MASTER";
}

const char* LfoTargetLabel(LfoTarget target) {
    switch (target) {
        case LfoTarget::Lpf:
            return "LPF";
        case LfoTarget::Loop:
            return "LOOP";
        default:
            return "PITCH";
    }
}

const char* LoopModeLabel(LoopMode mode) {
    switch (mode) {
        case LoopMode::Forward:
            return "FWD";
        case LoopMode::Alternate:
            return "ALT";
        // Covers Off and also a value outside the enum, so the chip is never left without a text.
        default:
            return "OFF";
    }
}

void RefreshRecording(SamplerPanelViews& views, const PresetDocument& preset) {
    if (views.inputToggle != nullptr) {
        views.inputToggle->SetMode(preset.rec_input_mode);
    }
    ShowValue(views.inputKnob, preset.rec_input_gain);
    ShowValue(views.monitorKnob, preset.rec_monitor_level);
    if (views.monitorKnob != nullptr) {
        // The level is written above in mode 2 as well, so the knob is already right when another
        // mode enables it again.
        views.monitorKnob->SetDisabled(preset.rec_input_mode == 2);
    }
}

void RefreshSwitches(SamplerPanelViews& views, const SlotPreset& slot) {
    for (auto [chip, on] : {std::pair{views.muteChip, slot.mute}, {views.soloChip, slot.solo}}) {
        if (chip != nullptr) {
            chip->SetLit(on);
        }
    }
    const bool routed = slot.output != OutputBus::Master;
    if (views.outputChip != nullptr) {
        views.outputChip->SetText(OutputLabel(slot.output));
        const auto lit = PaletteColor(ThemeColor::ChipLit);
        views.outputChip->SetTextColor(routed ? lit : PaletteColor(ThemeColor::ChipText));
        views.outputChip->SetBorderColor(routed ? winui::ScaleAlpha(lit, kOutputBorderAlpha)
                                                : PaletteColor(ThemeColor::ChipBorder));
    }
    // Every mode other than Poly counts as mono here.
    const bool mono = slot.voice_mode != VoiceMode::Poly;
    SetChipText(views.voiceModeChip, mono ? "MONO" : "POLY");
    if (views.portamentoKnob != nullptr) {
        // Visibility is touched only when it differs, and the knob is then marked for redrawing.
        // The value below is set even while it is hidden, so that it is current when it appears.
        if (views.portamentoKnob->isVisible() != mono) {
            views.portamentoKnob->setVisible(mono);
            views.portamentoKnob->invalid();
        }
        views.portamentoKnob->ShowValue(slot.portamento_time);
    }
    const bool free = slot.lfo_phase_mode == LfoPhaseMode::Free;
    SetChipText(views.lfoPhaseChip, free ? "FREE" : "RETRIG");
    if (views.lfoTargetChip != nullptr) {
        views.lfoTargetChip->SetText(LfoTargetLabel(slot.lfo_target));
        const auto text = PaletteColor(ThemeColor::ChipText);
        // Only the Loop target together with RETRIG is faded. Loop with FREE keeps the full
        // colour, and so do PITCH and LPF in either phase mode.
        const bool faded = slot.lfo_target == LfoTarget::Loop && !free;
        views.lfoTargetChip->SetTextColor(faded ? winui::ScaleAlpha(text, kInactiveTargetAlpha)
                                                : text);
    }
}

void RefreshSampleSection(SamplerPanelViews& views, const SlotPreset& slot, int selectedSlot) {
    if (views.slotTitle != nullptr) {
        // Slots count from 0 in the document and from 1 on screen: slot 0 reads SAMPLE 1.
        views.slotTitle->SetText("SAMPLE " + std::to_string(selectedSlot + 1));
    }
    SetText(views.sampleNameLabel, SlotName(slot));
    const bool hasSample = !slot.sample_data.empty();
    for (auto* chip : {views.copyChip, views.clearChip, views.saveSampleChip}) {
        if (chip != nullptr) {
            // Without sample data there is nothing to copy, clear or save.
            chip->SetEnabled(hasSample);
        }
    }
    const bool loopOff = slot.loop_mode == LoopMode::Off;
    if (views.loopModeChip != nullptr) {
        views.loopModeChip->SetText(LoopModeLabel(slot.loop_mode));
        views.loopModeChip->SetBorderColor(
            PaletteColor(loopOff ? ThemeColor::ButtonBorder : ThemeColor::LoopChipActiveBorder));
    }
    for (auto* caption : {views.loopCaption, views.crossfadeCaption}) {
        if (caption != nullptr) {
            caption->SetDimmed(loopOff);
        }
    }
    ShowValue(views.crossfadeKnob, slot.loop_crossfade_perc);
    if (views.crossfadeKnob != nullptr) {
        // Turning the loop off changes only how the loop controls look and respond; crossfade and
        // loop position keep showing the stored values.
        views.crossfadeKnob->SetDisabled(loopOff);
    }
    ShowValue(views.randomStartKnob, slot.random_start_perc);
    ShowValue(views.velToLpfKnob, slot.filter_vel_to_lpf);
    ShowValue(views.velToLevelKnob, slot.vel_to_level);
    ShowValue(views.startSlider, slot.sample_start_pm);
    ShowValue(views.endSlider, slot.sample_end_pm);
    ShowValue(views.loopSlider, slot.sample_loop_pm);
    if (views.loopSlider != nullptr) {
        views.loopSlider->SetDimmed(loopOff);
    }
}

/// The knob that each control target code moves, by the knob's place in the table.
constexpr std::array<std::pair<ControlTarget, int>, 7> kModulatedKnobs{{
    {ControlTarget::Fine, 2},
    {ControlTarget::Hpf, 6},
    {ControlTarget::Lpf, 8},
    {ControlTarget::Attack, 9},
    {ControlTarget::Release, 10},
    {ControlTarget::Pan, 12},
    {ControlTarget::Level, 13},
}};
/// The sliders run in per mille, the lanes in percent.
constexpr int kSliderPerPercent = 10;
/// Every 25 of a lane's -100..100 move the loop mode by one, from 13 on.
constexpr int kLoopModeStep = 25;
// Just under half a step, which makes the division round to the nearest step: 12 gives 24 / 25 =
// 0, 13 gives 25 / 25 = 1, 37 still gives 1 and 38 gives 50 / 25 = 2.
constexpr int kLoopModeRounding = 12;

int ModulationOf(std::span<const int> modulation, ControlTarget target) {
    const auto code = static_cast<std::size_t>(target);
    // The target's number is its index in the span. A number past the end means no modulation, so
    // a short or empty span does no harm.
    return code < modulation.size() ? modulation[code] : 0;
}

void ShowModulation(winui::HSlider* slider, int percent) {
    if (slider != nullptr) {
        // A lane at 12 percent moves the slider's mark by 120 per mille.
        slider->SetModulation(percent * kSliderPerPercent);
    }
}

}  // namespace

void RefreshLiveModulation(SamplerPanelViews& views, const SlotPreset& slot,
                           std::span<const int> modulation) {
    for (const auto& [target, knob] : kModulatedKnobs) {
        if (auto* view = views.slotKnobs[static_cast<std::size_t>(knob)]) {
            // Zero is passed on too, which takes back the modulation shown before once a lane
            // falls silent.
            view->SetModulation(ModulationOf(modulation, target));
        }
    }
    ShowModulation(views.startSlider, ModulationOf(modulation, ControlTarget::Start));
    ShowModulation(views.endSlider, ModulationOf(modulation, ControlTarget::End));
    ShowModulation(views.loopSlider, ModulationOf(modulation, ControlTarget::Loop));
    if (views.loopModeChip == nullptr) {
        return;
    }
    const int lane = ModulationOf(modulation, ControlTarget::LoopMode);
    // Integer division cuts toward zero, so the rounding has to point away from zero on both
    // sides: -13 gives -25 / 25 = -1, and -12 gives 0.
    const int steps = lane > 0 ? (lane + kLoopModeRounding) / kLoopModeStep
                               : (lane - kLoopModeRounding) / kLoopModeStep;
    const int shift = lane == 0 ? 0 : steps;
    // Adding steps relies on the loop modes being numbered 0 to 2 in a row. With mode 1 stored, a
    // lane at 50 gives 62 / 25 = 2 steps, and the sum of 3 is held at 2.
    const auto mode =
        static_cast<LoopMode>(std::clamp(static_cast<int>(slot.loop_mode) + shift, 0, 2));
    views.loopModeChip->SetText(LoopModeLabel(mode));
    // The colour follows the shift and not the resulting mode, so a lane that pushes against the
    // last mode still shows as modulated.
    views.loopModeChip->SetTextColor(
        PaletteColor(shift != 0 ? ThemeColor::KnobModulation : ThemeColor::LoopChipText));
}

void RefreshSamplerPanelViews(SamplerPanelViews& views, const EditorDocument& document,
                              std::uint32_t recordArmBits) {
    const int selected = document.selectedSlot;
    // Without a valid slot nothing is refreshed, not even the pads and the recording controls,
    // which do not depend on the slot's fields.
    if (selected < 0 || selected >= kSlotCount) {
        return;
    }
    SlotPreset slot = document.preset.slots[static_cast<std::size_t>(selected)];
    views.pads.Refresh(document, recordArmBits);
    RefreshRecording(views, document.preset);
    RefreshSwitches(views, slot);
    ShowValue(views.channelDisplay, slot.channel);
    // Only the display is limited: a root key of 120 shows as 99 and 0 as 1, while the slot keeps
    // its own value.
    ShowValue(views.rootDisplay, std::clamp(slot.root_key, 1, kHighestRootShown));
    RefreshSampleSection(views, slot, selected);
    for (int n = 0; n < kSamplerKnobCount; ++n) {
        ShowValue(views.slotKnobs[static_cast<std::size_t>(n)], *KnobField(slot, n));
    }
    // The loop above has already given this knob its value; here it is only disabled for FREE and
    // enabled again for RETRIG.
    if (auto* delay = views.slotKnobs[kDelayKnob]) {
        delay->SetDisabled(slot.lfo_phase_mode == LfoPhaseMode::Free);
    }
}

}  // namespace kuv::vst3
