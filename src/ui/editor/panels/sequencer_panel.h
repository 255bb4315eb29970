#pragma once

#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/model/control_tag.h"
#include "ui/editor/panels/sequencer_panel_views.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

/// Tracks, patterns, lanes and scenes, with the scene editor and the chord memory.
class SequencerPanel final : public UiSection {
public:
    SequencerPanel(const ActionContext& context, EditorActions& actions)
        : context_{context}, actions_{actions} {}

    void Build(BuildTarget& target) override;
    void Wire(DialogStack& dialogs) override;
    [[nodiscard]] std::vector<winui::MidiLearnTarget> LearnTargets() const override;
    void Refresh(PanelId panel) override;
    bool HandleControl(VSTGUI::CControl& control) override;
    void Tick(TickStep step) override;

    /// "OK" of the scene editor, and Return while it is open: the scene takes the typed name and
    /// the picked pattern, and the editor closes.
    void ApplySceneEdit();
    [[nodiscard]] const SequencerPanelViews& Views() const { return views_; }

private:
    /// The controls whose tags are of a row. False for any other tag.
    bool HandleRow(int tag);
    bool HandleButton(Tag tag, bool on);
    void OpenSceneEditor(int scene);
    void ToggleChordMemoryPanel();
    [[nodiscard]] VSTGUI::CColor TrackAccentColor();

    // The parts of the refresh; see sequencer_panel_refresh.cpp.
    void RefreshLanes();
    void RefreshStepValueCaptions();
    void RefreshLaneSelectors();
    void RefreshPads();
    void RefreshContentMarks();
    void RefreshCopySwapButtons();
    void RefreshPlayheads();
    void RefreshProbabilityBar();
    void RefreshLaunchProgress();
    void RefreshPatternChips();

    ActionContext context_;
    EditorActions& actions_;
    SequencerPanelViews views_;
    winui::SceneEditorDialog* sceneEditor_ = nullptr;
    VSTGUI::CTextEdit* sceneNameField_ = nullptr;
    winui::ChordMemoryPanel* chordMemory_ = nullptr;
};

}  // namespace kuv::vst3
