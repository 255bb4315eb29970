/*
 * Translates a DialogId into the views of a DialogStack, to ask whether a dialog is open, to open
 * it or to close it. ViewOf finds the dialog and FieldOver the text field lying on it; both give
 * null where there is nothing, and the callers test for that. The menu has no entry in either, so
 * the public functions that handle it go to the drop-down list directly. No state is kept here.
 */
#include "ui/editor/dialog_states.h"

#include "ui/editor/text_fields.h"

namespace kuv::vst3 {
namespace {

/// The stack lends its views; a const stack still names views that may change.
winui::DialogView* ViewOf(const DialogStack& d, DialogId dialog) {
    // Without a default label, a compiler that warns about unhandled enumerators points here when
    // a DialogId is added.
    switch (dialog) {
        case DialogId::Settings:
            return d.settings;
        case DialogId::ChordMemory:
            return d.chordMemory;
        case DialogId::SceneEditor:
            return d.sceneEditor;
        case DialogId::PresetBrowser:
            return d.presetBrowser;
        case DialogId::Waveform:
            return d.waveform;
        case DialogId::LoadSample:
            return d.loadSample;
        case DialogId::About:
            return d.about;
        case DialogId::Modal:
            return d.modal;
        case DialogId::Menu:
            break;
    }
    return nullptr;
}

// These fields are views of the frame and not parts of their dialogs, so closing a dialog does not
// hide its field.
VSTGUI::CTextEdit* FieldOver(const DialogStack& d, DialogId dialog) {
    switch (dialog) {
        case DialogId::SceneEditor:
            return d.sceneNameField;
        case DialogId::PresetBrowser:
            return d.presetNameField;
        case DialogId::Waveform:
            return d.waveformNameField;
        case DialogId::Modal:
            return d.modalTextField;
        default:
            return nullptr;
    }
}

}  // namespace

bool IsDialogOpen(const DialogStack& dialogs, DialogId dialog) {
    if (dialog == DialogId::Menu) {
        return dialogs.dropdown && dialogs.dropdown->IsOpen();
    }
    const winui::DialogView* view = ViewOf(dialogs, dialog);
    return view && view->IsOpen();
}

bool OpenDialogView(DialogStack& dialogs, DialogId dialog, int selectedSlot) {
    switch (dialog) {
        case DialogId::Settings:
            if (dialogs.settings) {
                dialogs.settings->Open();
                return true;
            }
            break;
        case DialogId::Waveform:
            if (dialogs.waveform) {
                dialogs.waveform->Open();
                return true;
            }
            break;
        case DialogId::LoadSample:
            if (dialogs.loadSample) {
                dialogs.loadSample->Open(selectedSlot);
                return true;
            }
            break;
        case DialogId::About:
            if (dialogs.about) {
                dialogs.about->Open(kAboutVersionText);
                return true;
            }
            break;
        // False covers two cases that the caller cannot tell apart: a dialog that is opened
        // elsewhere, and one of the four above whose view is missing.
        default:
            break;
    }
    return false;
}

void CloseDialogView(DialogStack& dialogs, DialogId dialog) {
    if (dialog == DialogId::Menu) {
        if (dialogs.dropdown) {
            dialogs.dropdown->Close();
        }
        return;
    }
    if (winui::DialogView* view = ViewOf(dialogs, dialog)) {
        view->Close();
    }
    // Independent of the test above: the field is hidden even when the dialog's view is missing or
    // was closed already.
    if (VSTGUI::CTextEdit* field = FieldOver(dialogs, dialog)) {
        HideTextField(*field);
    }
}

}  // namespace kuv::vst3
