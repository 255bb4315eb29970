/*
 * Turns clicks and edits on the sequencer panel into calls on the sequencer actions, and runs the
 * scene editor and the chord memory. Build creates the views and gives the lanes their callbacks,
 * while Wire takes the shared dialogs and gives them theirs. Chip and knob changes arrive in
 * HandleControl, which tries the numbered rows first, then the swing knob, then the single
 * buttons. Lane edits bypass that path and go from the callback straight to the sequence editor.
 * Tick redraws just the playheads and the pending launches.
 */
#include "ui/editor/panels/sequencer_panel.h"

#include <cmath>

#include "ui/controls/colors.h"

namespace kuv::vst3 {
namespace {

constexpr std::uint32_t kDefaultLaneColor = 0xBCB6A3;

/// The row that a tag is in, and its place there; nothing for a tag of no row.
std::optional<std::pair<Tag, int>> RowOf(int tag) {
    // The tags of a row are consecutive, so the distance from the row's first tag is the place in
    // the row. A tag of TagNumber(Tag::PatternPad) + 3 gives {Tag::PatternPad, 3}. The counts must
    // agree with the number of chips built for each row, or a click would be taken for another
    // control.
    for (const auto& [first, count] :
         {std::pair{Tag::LaneSelector, static_cast<int>(kLaneSelectorLanes.size())},
          {Tag::StepPage, kStepPages},
          {Tag::PatternPad, kPatternPads},
          {Tag::ScenePad, kScenePads}}) {
        const int index = tag - TagNumber(first);
        if (index >= 0 && index < count) {
            return std::pair{first, index};
        }
    }
    return std::nullopt;
}

/// Where a menu opens from: the chip that opens it.
DesignRect AnchorOf(const VSTGUI::CView* view) {
    // Without a chip the menu still opens, from a default rectangle.
    if (view == nullptr) {
        return {};
    }
    const auto& rect = view->getViewSize();
    return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace

void SequencerPanel::Build(BuildTarget& target) {
    // The callbacks below capture this reference. It names an object inside actions_ and not a
    // local, so they stay valid after Build returns, for as long as the actions live.
    auto& editor = actions_.sequencer.editor;
    BuildSequencerPanelViews(target, views_, editor.ShownLane());
    views_.gateLane->onCellChanged = [&editor](int column, int value) {
        editor.SetToggleLaneStep(Lane::Gate, column, value);
    };
    views_.gateLane->onStepClicked = [&editor](int column) {
        editor.SetLaneLastStep(Lane::Gate, column);
    };
    views_.holdLane->onCellChanged = [&editor](int column, int value) {
        editor.SetToggleLaneStep(Lane::Tie, column, value);
    };
    views_.holdLane->onStepClicked = [&editor](int column) {
        editor.SetLaneLastStep(Lane::Tie, column);
    };
    // The lane reports a column of the shown page, while the editor takes a step of the whole
    // pattern: column 3 on page index 1 is step 1 * 16 + 3 = 19. Lane and page are asked for at
    // each edit, because both can change after Build.
    views_.valueLane->onCellChanged = [&editor](int column, int value) {
        editor.SetLaneStepValue(editor.ShownLane(), editor.StepPage() * 16 + column, value);
    };
    views_.valueLane->onStepClicked = [&editor](int column) {
        editor.SetLaneLastStep(editor.ShownLane(), column);
    };
    // The new value is chosen here and not dragged in the lane, so the panel is refreshed to show
    // it.
    views_.valueLane->onDoubleClick = [this, &editor](int column) {
        const Lane lane = editor.ShownLane();
        editor.SetLaneStepValue(lane, editor.StepPage() * 16 + column, DefaultStepValue(lane));
        Refresh(PanelId::Sequencer);
    };
    views_.valueLane->onTripleClick = [&editor] { editor.ResetLaneValues(); };
    views_.valueLane->clock = [this] { return context_.feedback.NowMs(); };
}

// Offers a target for each scene pad that exists, numbered by its scene and placed around the
// pad's present rectangle.
std::vector<winui::MidiLearnTarget> SequencerPanel::LearnTargets() const {
    std::vector<winui::MidiLearnTarget> targets;
    for (int scene = 0; scene < std::ssize(views_.scenePads); ++scene) {
        if (const winui::Chip* pad = views_.scenePads[static_cast<std::size_t>(scene)]) {
            targets.push_back(LearnTargetAround(SceneTarget(scene), pad->getViewSize()));
        }
    }
    return targets;
}

// Keeps plain pointers to the dialogs, which may be null, and sets callbacks that capture the
// panel. The panel must therefore still exist whenever a dialog calls back.
void SequencerPanel::Wire(DialogStack& dialogs) {
    sceneEditor_ = dialogs.sceneEditor;
    sceneNameField_ = dialogs.sceneNameField;
    chordMemory_ = dialogs.chordMemory;
    if (sceneEditor_ != nullptr) {
        sceneEditor_->onApply = [this] { ApplySceneEdit(); };
        sceneEditor_->onClosed = [this] {
            actions_.sequencer.EndSceneEdit();
            context_.feedback.Close(DialogId::SceneEditor);
        };
        // The dialog marks the pattern that the action returns, which need not be the one clicked.
        sceneEditor_->onPatternPicked = [this](int pattern) {
            sceneEditor_->SetPickedPattern(actions_.sequencer.PickScenePattern(pattern));
        };
    }
    if (chordMemory_ != nullptr) {
        chordMemory_->onChordChanged = [this](const winui::ChordCells& cells) {
            actions_.sequencer.editor.ApplyChordMemory(cells);
        };
        chordMemory_->onClosed = [this] { Refresh(PanelId::Sequencer); };
    }
}

// Returns true when the tag belongs to this panel, even if the click changed nothing, and false
// otherwise.
bool SequencerPanel::HandleControl(VSTGUI::CControl& control) {
    const int tag = control.getTag();
    const float value = control.getValue();
    if (HandleRow(tag)) {
        // A latching chip that was already lit has just turned itself off.
        Refresh(PanelId::Sequencer);
        return true;
    }
    if (tag == TagNumber(Tag::Swing)) {
        // The swing is taken through the knob's own Swing(), not from the raw control value.
        if (views_.swingKnob != nullptr) {
            actions_.sequencer.editor.SetSwing(views_.swingKnob->Swing());
        }
        return true;
    }
    // This relies on the order of the Tag enumerators: a button whose tag lies outside Resync to
    // ChordMemory never reaches HandleButton. The name field's tag is claimed without an action,
    // since ApplySceneEdit reads the text when the edit is confirmed.
    if (tag < TagNumber(Tag::Resync) || tag > TagNumber(Tag::ChordMemory)) {
        return tag == TagNumber(Tag::SceneNameField);
    }
    return HandleButton(static_cast<Tag>(tag), value > 0.5F);
}

bool SequencerPanel::HandleRow(int tag) {
    const auto row = RowOf(tag);
    if (!row) {
        return false;
    }
    auto& sequencer = actions_.sequencer;
    const auto [first, index] = *row;
    switch (first) {
        case Tag::LaneSelector: {
            // Pressing the shown control lane again asks for its target.
            const Lane lane = kLaneSelectorLanes[static_cast<std::size_t>(index)];
            if (sequencer.editor.SelectLane(lane)) {
                actions_.library.menus.OpenLaneTarget(
                    lane, AnchorOf(views_.laneSelectors[static_cast<std::size_t>(index)]));
            }
            break;
        }
        case Tag::StepPage:
            sequencer.editor.SelectStepPage(index);
            break;
        case Tag::PatternPad:
            sequencer.PressPatternPad(index);
            break;
        // RowOf knows four rows and three are handled above, so this is a scene pad. A true result
        // asks for the scene editor.
        default:
            if (sequencer.PressScenePad(index)) {
                OpenSceneEditor(index);
            }
            break;
    }
    return true;
}

bool SequencerPanel::HandleButton(Tag tag, bool on) {
    auto& sequencer = actions_.sequencer;
    auto& editor = sequencer.editor;
    // The chips of this first switch latch, so their value alternates between 1 and 0 from click
    // to click. They have to act on both; if `on` were tested first, every second click would be
    // lost.
    switch (tag) {
        case Tag::SceneCopy:
            editor.CopyCurrentScene();
            return true;
        case Tag::SceneSwap:
            sequencer.PressSceneSwap();
            return true;
        case Tag::PatternCopy:
            editor.CopyCurrentPattern();
            return true;
        case Tag::PatternSwap:
            sequencer.PressPatternSwap();
            return true;
        case Tag::LastStepAll:
            editor.SetLastStepMode(LastStepMode::AllLanes);
            return true;
        case Tag::LastStepLane:
            editor.SetLastStepMode(LastStepMode::OneLane);
            return true;
        case Tag::ChordMemory:
            ToggleChordMemoryPanel();
            return true;
        default:
            break;
    }
    // The remaining chips do not latch and act on the value 1 alone.
    if (!on) {
        return true;
    }
    switch (tag) {
        case Tag::Resync:
            context_.engine.Call<&EngineHooks::requestBarRestart>(1);
            break;
        case Tag::PatternClear:
            editor.AskClearCurrentPattern();
            break;
        case Tag::DoublePattern:
            editor.DoublePattern();
            break;
        case Tag::HalvePattern:
            editor.HalvePattern();
            break;
        case Tag::TransposeUp:
            editor.TransposePattern(+1);
            break;
        case Tag::TransposeDown:
            editor.TransposePattern(-1);
            break;
        case Tag::RotateLeft:
            editor.RotatePattern(true);
            break;
        case Tag::RotateRight:
            editor.RotatePattern(false);
            break;
        case Tag::LaunchQuantize:
            actions_.library.menus.OpenLaunchQuantize(AnchorOf(views_.launchQuantizeChip));
            break;
        case Tag::StepLength:
            actions_.library.menus.OpenStepLength(AnchorOf(views_.stepLengthChip));
            break;
        case Tag::Direction:
            actions_.library.menus.OpenDirection(AnchorOf(views_.directionChip));
            break;
        default:
            break;
    }
    return true;
}

VSTGUI::CColor SequencerPanel::TrackAccentColor() {
    const auto* track = actions_.sequencer.editor.SelectedTrack();
    // An accent of 0 stands for no colour and is treated like a missing track, so both give the
    // default. Other values are clamped before the cast, which keeps a negative number from
    // turning into a huge unsigned one.
    const int color = track != nullptr ? track->accentColor : 0;
    return winui::Rgb(color != 0 ? static_cast<std::uint32_t>(kAccentColorRange.Clamp(color))
                                 : kDefaultLaneColor);
}

void SequencerPanel::OpenSceneEditor(int scene) {
    // The pointers are tested before BeginSceneEdit is called, so no edit begins without a dialog
    // to end it. BeginSceneEdit can also refuse, and then nothing opens.
    if (sceneEditor_ == nullptr || sceneNameField_ == nullptr ||
        !actions_.sequencer.BeginSceneEdit(scene)) {
        return;
    }
    const auto& name =
        context_.document.sequencer.chordPresets[static_cast<std::size_t>(scene)].name;
    sceneNameField_->setText(name.c_str());
    sceneEditor_->SetPickedPattern(0);
    sceneEditor_->SetAccentColour(TrackAccentColor());
    sceneEditor_->Open(scene);
    // The name is typed into a field of the toolkit's own, laid over the dialog's name box.
    const auto box = sceneEditor_->Layout().nameBox;
    // The toolkit keeps the drawn rectangle and the mouse area apart, so both are moved. Focus
    // comes last, when the field is in place and visible.
    sceneNameField_->setViewSize(box);
    sceneNameField_->setMouseableArea(box);
    sceneNameField_->setMouseEnabled(true);
    sceneNameField_->setVisible(true);
    sceneNameField_->invalid();
    sceneNameField_->takeFocus();
}

void SequencerPanel::ApplySceneEdit() {
    // Stays empty if there is no name field; the action is called all the same.
    std::string typed;
    if (sceneNameField_ != nullptr) {
        // Taking the focus away ends the typing; the field then holds what was typed.
        if (auto* frame = sceneNameField_->getFrame();
            frame != nullptr && frame->getFocusView() == sceneNameField_) {
            frame->setFocusView(nullptr);
        }
        sceneNameField_->looseFocus();
        typed = sceneNameField_->getText().getString();
    }
    // The name is handed over before the close, because the dialog's onClosed callback ends the
    // scene edit.
    actions_.sequencer.ApplySceneEdit(typed);
    context_.feedback.Close(DialogId::SceneEditor);
}

void SequencerPanel::ToggleChordMemoryPanel() {
    if (chordMemory_ == nullptr) {
        return;
    }
    if (chordMemory_->IsOpen()) {
        context_.feedback.Close(DialogId::ChordMemory);
        Refresh(PanelId::Sequencer);
        return;
    }
    auto& editor = actions_.sequencer.editor;
    if (editor.SelectedTrack() != nullptr && views_.chordMemoryChip != nullptr) {
        chordMemory_->Open(views_.chordMemoryChip->getViewSize(), editor.BeginChordMemory(),
                           TrackAccentColor());
    }
    // The chip latched itself at the click, so the refresh is needed even when no track was
    // selected and nothing opened.
    Refresh(PanelId::Sequencer);
}

void SequencerPanel::Tick(TickStep step) {
    if (step == TickStep::Playheads) {
        RefreshPlayheads();
    } else if (step == TickStep::PendingLaunches) {
        RefreshLaunchProgress();
    }
}

}  // namespace kuv::vst3
