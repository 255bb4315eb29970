#pragma once

#include <array>
#include <string>

#include "ui/editor/actions/action_context.h"
#include "ui/editor/actions/live_modulation.h"
#include "ui/editor/actions/scene_launcher.h"
#include "ui/editor/actions/sequencer_editor.h"
#include "ui/editor/actions/step_recorder.h"
#include "ui/editor/model/tick_step.h"

namespace kuv::vst3 {

/// Sequencer editing, pattern transforms, step recording and scene and pattern launches.
/// Lives as long as the editor, so that its modes survive a rebuild of the views and a
/// reopening of the window. User-interface thread only.
class SequencerActions {
public:
    explicit SequencerActions(const ActionContext& context)
        : editor{context}, launcher{context, editor}, recorder{context}, context_{context} {}

    /// One step of the timer's tick.
    void Tick(TickStep step);
    /// After the documents were replaced from outside: a restored state, undo, a loaded preset.
    void OnDocumentReplaced();
    /// The window closes or is rebuilt: ends a held note, a preview or a recording.
    void OnClose() {}

    /// The "Sequencer" chip: switches the sequencer on or off, and when on, hands the engine what
    /// the grid shows, so that a new instance does not play the engine's own figure.
    void ToggleSequencer();

    /// A pattern pad: launches the pattern, or takes a copy or swap into it.
    void PressPatternPad(int pattern);
    /// A scene pad. A second press within 350 ms asks for the scene editor, and then the result
    /// is true; otherwise the scene is launched, after a copy or swap into it.
    [[nodiscard]] bool PressScenePad(int scene);
    void PressSceneSwap();
    void PressPatternSwap();

    // The scene editor: the dialog and its name field are the panel's.

    /// False when there is no such scene; then the editor stays closed.
    [[nodiscard]] bool BeginSceneEdit(int scene);
    /// A pattern button of the scene editor, 1..8; picking the picked one again clears the pick.
    /// Returns the pick, 0 for none.
    int PickScenePattern(int pattern);
    /// "OK" or Return: the typed name and the picked pattern go into the scene being edited, and
    /// the editing ends. The caller closes the dialog.
    void ApplySceneEdit(const std::string& typedName);
    /// The scene editor closed without applying.
    void EndSceneEdit();

    [[nodiscard]] const LiveModulationValues& LiveModulation() const { return liveModulation_; }

    SequencerEditor editor;
    SceneLauncher launcher;
    StepRecorder recorder;

private:
    void TakeLiveModulation();

    ActionContext context_;
    int lastScenePad_ = -1;
    double lastScenePadMs_ = 0.0;
    int editedScene_ = -1;
    int scenePickedPattern_ = 0;
    LiveModulationValues liveModulation_{};
};

}  // namespace kuv::vst3
