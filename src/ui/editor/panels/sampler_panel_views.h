#pragma once

#include <array>
#include <span>

#include <vstgui/lib/controls/ctextlabel.h>

#include "ui/controls/caption.h"
#include "ui/controls/chip.h"
#include "ui/controls/h_slider.h"
#include "ui/controls/input_toggle.h"
#include "ui/controls/knob.h"
#include "ui/controls/mini_knob.h"
#include "ui/controls/model_title.h"
#include "ui/controls/rec_meter.h"
#include "ui/controls/seg_display.h"
#include "ui/editor/actions/sampler_knobs.h"
#include "ui/editor/model/control_tag.h"
#include "ui/editor/panels/slot_pad_row.h"

namespace kuv::vst3 {

/// The views of the sampler panel that change after the build. The frame owns them.
struct SamplerPanelViews {
    winui::RecMeter* recMeter = nullptr;
    winui::InputToggle* inputToggle = nullptr;
    winui::Knob* inputKnob = nullptr;
    winui::Knob* monitorKnob = nullptr;
    SlotPadRow pads;
    winui::ModelTitle* slotTitle = nullptr;
    VSTGUI::CTextLabel* sampleNameLabel = nullptr;
    winui::Chip* editChip = nullptr;
    winui::Chip* copyChip = nullptr;
    winui::Chip* clearChip = nullptr;
    winui::Chip* loadChip = nullptr;
    winui::Chip* saveSampleChip = nullptr;
    winui::HSlider* startSlider = nullptr;
    winui::HSlider* endSlider = nullptr;
    winui::HSlider* loopSlider = nullptr;
    winui::MiniKnob* randomStartKnob = nullptr;
    winui::MiniKnob* crossfadeKnob = nullptr;
    winui::MiniKnob* velToLpfKnob = nullptr;
    winui::MiniKnob* velToLevelKnob = nullptr;
    winui::MiniKnob* portamentoKnob = nullptr;
    winui::Chip* loopModeChip = nullptr;
    winui::Caption* loopCaption = nullptr;
    winui::Caption* crossfadeCaption = nullptr;
    winui::SegDisplay* channelDisplay = nullptr;
    winui::SegDisplay* rootDisplay = nullptr;
    winui::Chip* muteChip = nullptr;
    winui::Chip* soloChip = nullptr;
    winui::Chip* outputChip = nullptr;
    winui::Chip* voiceModeChip = nullptr;
    winui::Chip* lfoPhaseChip = nullptr;
    winui::Chip* lfoTargetChip = nullptr;
    std::array<winui::Knob*, kSamplerKnobCount> slotKnobs{};
};

/// Adds every view of the sampler panel to the frame, in drawing order, showing no document yet.
void BuildSamplerPanelViews(BuildTarget& target, SamplerPanelViews& views,
                            const SlotPadRow::PaintMute& paintMute);

/// Brings the views in line with the selected slot and the recording settings.
void RefreshSamplerPanelViews(SamplerPanelViews& views, const EditorDocument& document,
                              std::uint32_t recordArmBits);

/// Shows how far the sequencer's control lanes move the selected slot's knobs, sliders and loop
/// mode just now. `modulation` is indexed by control target code.
void RefreshLiveModulation(SamplerPanelViews& views, const SlotPreset& slot,
                           std::span<const int> modulation);

}  // namespace kuv::vst3
