#pragma once

#include <vstgui/lib/controls/ctextlabel.h>

#include "ui/controls/last_changed_label.h"
#include "ui/controls/mini_knob.h"
#include "ui/controls/text_button.h"
#include "ui/controls/top_bar_chip.h"
#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

/// The strip along the top: presets, undo, the switches, the master knob and the status line.
/// It is offered every control first, and so ends copy-slot mode for all but the slot pads and
/// the COPY chip.
class TopBar final : public UiSection {
public:
    TopBar(const ActionContext& context, EditorActions& actions)
        : context_{context}, actions_{actions} {}

    void Build(BuildTarget& target) override;
    void Refresh(PanelId panel) override;
    bool HandleControl(VSTGUI::CControl& control) override;
    void Tick(TickStep step) override;

private:
    /// Moves the views between "Rec" and the undo arrows into the room that "Rec" leaves while
    /// the sequencer is off.
    void PlaceShiftedViews();
    void RefreshMasterKnob();
    /// "Exit MIDI Learn" shows while MIDI learn is on.
    void RefreshMidiLearnChip();
    void RefreshSoloIndicator();
    void RefreshUndoRedoButtons();
    /// The top bar's buttons, which act as they go down. False for a control that is none of them.
    bool HandleButton(const VSTGUI::CControl& control);
    /// Undo or redo, and what follows a step of the history.
    void StepHistory(bool forward);

    ActionContext context_;
    EditorActions& actions_;

    VSTGUI::CTextLabel* documentSizeLabel_ = nullptr;
    winui::LastChangedLabel* lastChangedLabel_ = nullptr;
    winui::TextButton* presetNameButton_ = nullptr;
    winui::TopBarChip* midiFollowChip_ = nullptr;
    winui::MiniKnob* masterKnob_ = nullptr;
    winui::TopBarChip* undoChip_ = nullptr;
    winui::TopBarChip* redoChip_ = nullptr;
    winui::TopBarChip* soloIndicatorChip_ = nullptr;
    winui::TopBarChip* exitMidiLearnChip_ = nullptr;
    winui::TopBarChip* stepRecordChip_ = nullptr;
    winui::TopBarChip* sequencerChip_ = nullptr;
};

}  // namespace kuv::vst3
