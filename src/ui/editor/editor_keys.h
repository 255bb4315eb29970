#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include <vstgui/lib/events.h>

#include "ui/editor/model/editor_feedback.h"
#include "ui/editor/panels/dialog_stack.h"

namespace kuv::vst3 {

/// What the three keys of the editor lead to in the other parts of the editor. Each may be empty,
/// and the key then does only what the dialogs themselves can do.
struct KeyTargets {
    /// Closes a dialog with all that goes with it, such as its preview.
    std::function<void(DialogId)> closeDialog;
    /// Return on the preset browser in save mode.
    std::function<void()> saveCurrentPreset;
    /// Return on the scene editor.
    std::function<void()> applySceneEdit;
    /// Escape with nothing open: true when MIDI learn was on and is now off.
    std::function<bool()> leaveMidiLearn;
    /// Up (-1) and Down (+1) in the open browser; true when the selection moved.
    std::function<bool(int direction)> moveInSampleBrowser;
    std::function<bool(int direction)> moveInPresetBrowser;
};

/// Escape closes the topmost open panel or leaves MIDI learn, Return and Enter confirm the
/// topmost open panel, and Up and Down move the selection of an open browser. Every other key,
/// and every key with a modifier, passes on to the focused view. User-interface thread only.
class EditorKeys {
public:
    EditorKeys(EditorFeedback& feedback, KeyTargets targets)
        : feedback_{feedback}, targets_{std::move(targets)} {}

    /// Marks the event consumed when it handled it, and leaves other events as they are.
    void Handle(VSTGUI::KeyboardEvent& event, VSTGUI::CFrame& frame, DialogStack& dialogs);

    /// The Return action; true when something took the key.
    bool HandleReturnKey(VSTGUI::CFrame& frame, DialogStack& dialogs);
    /// Ends text entry in a focused field, which commits its text to its listener.
    static void EndTextEditing(VSTGUI::CFrame& frame);

private:
    bool HandleEscapeKey(VSTGUI::CFrame& frame, DialogStack& dialogs);
    bool HandleArrowKey(int direction, VSTGUI::CFrame& frame, DialogStack& dialogs);
    /// Closes the first of these that is open; false when none is.
    bool CloseFirstOpen(std::initializer_list<DialogId> dialogs);
    void Close(DialogId dialog);

    EditorFeedback& feedback_;
    KeyTargets targets_;
};

}  // namespace kuv::vst3
