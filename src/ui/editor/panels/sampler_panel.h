#pragma once

#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/panels/sampler_panel_views.h"
#include "ui/editor/panels/ui_section.h"
#include "ui/editor/panels/waveform_link.h"

namespace kuv::vst3 {

/// The slot pads and the controls of the selected slot, and the waveform editor's wiring.
class SamplerPanel final : public UiSection {
public:
    SamplerPanel(const ActionContext& context, EditorActions& actions)
        : context_{context}, actions_{actions}, waveform_{context, actions} {}

    void Build(BuildTarget& target) override;
    void Wire(DialogStack& dialogs) override;
    [[nodiscard]] std::vector<winui::MidiLearnTarget> LearnTargets() const override;
    void Refresh(PanelId panel) override;
    void Refresh(DialogId dialog) override;
    bool HandleControl(VSTGUI::CControl& control) override;
    void Tick(TickStep step) override;

private:
    /// The controls of the selected slot. False for a tag that is none of them.
    bool HandleSlotControl(Tag tag, bool on, int value);
    void RefreshCopyChip();
    void ShowMeter();

    ActionContext context_;
    EditorActions& actions_;
    SamplerPanelViews views_;
    WaveformLink waveform_;
    winui::LoadSampleDialog* loadSampleDialog_ = nullptr;
};

}  // namespace kuv::vst3
