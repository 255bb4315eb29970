/*
 * Turns Escape, Return, Enter, Up and Down into actions on whichever dialog has priority. Handle
 * filters the event and passes it to one handler, whose result becomes the event's consumed mark.
 * The handlers try the dialogs in a fixed order and stop at the first that is open, so one press
 * acts on one dialog. Work beyond the dialogs goes through the KeyTargets, each tested before its
 * call because calling an empty std::function throws.
 */
#include "ui/editor/editor_keys.h"

#include <vstgui/lib/cframe.h>
#include <vstgui/lib/controls/ctextedit.h>

namespace kuv::vst3 {

using VSTGUI::VirtualKey;

namespace {

bool FocusIsTextField(const VSTGUI::CFrame& frame) {
    return dynamic_cast<VSTGUI::CTextEdit*>(frame.getFocusView()) != nullptr;
}

}  // namespace

void EditorKeys::Handle(VSTGUI::KeyboardEvent& event, VSTGUI::CFrame& frame, DialogStack& dialogs) {
    if (event.type != VSTGUI::EventType::KeyDown || !event.modifiers.empty()) {
        return;
    }
    switch (event.virt) {
        case VirtualKey::Escape:
            event.consumed = HandleEscapeKey(frame, dialogs);
            break;
        case VirtualKey::Return:
        case VirtualKey::Enter:
            event.consumed = HandleReturnKey(frame, dialogs);
            break;
        case VirtualKey::Up:
            event.consumed = HandleArrowKey(-1, frame, dialogs);
            break;
        case VirtualKey::Down:
            event.consumed = HandleArrowKey(+1, frame, dialogs);
            break;
        default:
            break;
    }
}

// The order of the list is the priority. With About and Menu both open, {About, Menu} closes
// About, and the next press closes Menu.
bool EditorKeys::CloseFirstOpen(std::initializer_list<DialogId> dialogs) {
    for (const DialogId dialog : dialogs) {
        if (feedback_.IsOpen(dialog)) {
            Close(dialog);
            return true;
        }
    }
    return false;
}

bool EditorKeys::HandleEscapeKey(VSTGUI::CFrame& frame, DialogStack& dialogs) {
    EndTextEditing(frame);
    if (dialogs.modal && dialogs.modal->IsOpen()) {
        dialogs.modal->Cancel();
        return true;
    }
    using enum DialogId;
    // This is the reverse of the order in which EditorUi stacks the dialogs, except that the menu
    // moves up to second place. Keep it in step when a dialog is added.
    if (CloseFirstOpen({About, Menu, LoadSample, Waveform, PresetBrowser, SceneEditor, ChordMemory,
                        Settings})) {
        return true;
    }
    return targets_.leaveMidiLearn && targets_.leaveMidiLearn();
}

bool EditorKeys::HandleReturnKey(VSTGUI::CFrame& frame, DialogStack& dialogs) {
    // Must come first: it commits a typed name to its listener, so the submit, save or apply below
    // works with the finished text.
    EndTextEditing(frame);
    using enum DialogId;
    if (dialogs.modal && dialogs.modal->IsOpen()) {
        // A disabled OK still takes the key.
        dialogs.modal->SubmitText();
        return true;
    }
    if (CloseFirstOpen({About, Menu})) {
        return true;
    }
    if (feedback_.IsOpen(PresetBrowser)) {
        // Return confirms only in save mode with a target set; otherwise it just closes the
        // browser. After a save, closing is left to the target.
        if (dialogs.presetBrowser->Mode() == winui::PresetBrowserMode::Save &&
            targets_.saveCurrentPreset) {
            targets_.saveCurrentPreset();
        } else {
            Close(PresetBrowser);
        }
        return true;
    }
    if (feedback_.IsOpen(SceneEditor)) {
        if (targets_.applySceneEdit) {
            targets_.applySceneEdit();
        } else {
            Close(SceneEditor);
        }
        return true;
    }
    return CloseFirstOpen({LoadSample, Waveform, ChordMemory, Settings});
}

bool EditorKeys::HandleArrowKey(int direction, VSTGUI::CFrame& frame, DialogStack& /*dialogs*/) {
    using enum DialogId;
    // A focused text field keeps its arrow keys, and a modal, about box or menu stops them from
    // moving a selection in a browser underneath.
    if (FocusIsTextField(frame) || feedback_.IsOpen(Modal) || feedback_.IsOpen(About) ||
        feedback_.IsOpen(Menu)) {
        return false;
    }
    if (feedback_.IsOpen(LoadSample)) {
        return targets_.moveInSampleBrowser && targets_.moveInSampleBrowser(direction);
    }
    if (feedback_.IsOpen(PresetBrowser)) {
        return targets_.moveInPresetBrowser && targets_.moveInPresetBrowser(direction);
    }
    return false;
}

void EditorKeys::Close(DialogId dialog) {
    if (targets_.closeDialog) {
        targets_.closeDialog(dialog);
    } else {
        feedback_.Close(dialog);
    }
}

void EditorKeys::EndTextEditing(VSTGUI::CFrame& frame) {
    // The pointer is fetched before the focus is cleared, since the frame names no focused view
    // afterwards. With no focus the cast gives null and nothing happens.
    if (auto* field = dynamic_cast<VSTGUI::CTextEdit*>(frame.getFocusView())) {
        frame.setFocusView(nullptr);
        field->looseFocus();
    }
}

}  // namespace kuv::vst3
