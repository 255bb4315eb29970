/*
 * Puts a question on the shared modal dialog in a fixed order: the OK state and the callbacks
 * first, then the dialog is shown, and last the text field is placed or hidden to match it.
 * Keystrokes come back through `TakeFieldText`, which applies the text rule that the question left
 * in `promptRequiresText_`. Answers come back through the callbacks that `SetAnswers` installs.
 */
#include "ui/editor/modal_questions.h"

#include <utility>

#include "ui/editor/text_fields.h"

namespace kuv::vst3 {

using winui::ModalKind;

namespace {

constexpr char kCancelLabel[] = "Cancel";
constexpr char kAlertOkLabel[] = "OK";

}  // namespace

// Dereferences the dialog unchecked, so callers must have found it present.
void ModalQuestions::SetAnswers(std::function<void(std::string)> onConfirm) {
    winui::ModalDialog& dialog = *dialogs_->modal;
    dialog.onConfirm = [this, onConfirm = std::move(onConfirm)](std::string text) {
        // Runs before the callback, which may itself ask the next question and place the field
        // again.
        SyncModalTextField();
        if (onConfirm) {
            onConfirm(std::move(text));
        }
    };
    dialog.onCancel = [this] { SyncModalTextField(); };
}

void ModalQuestions::AskConfirm(const std::string& title, const std::string& message,
                                const std::string& confirmLabel, std::function<void()> onConfirm) {
    if (!dialogs_ || !dialogs_->modal) {
        return;
    }
    promptRequiresText_ = false;
    // An earlier prompt that required text may have left OK disabled.
    dialogs_->modal->SetOkEnabled(true);
    SetAnswers([onConfirm = std::move(onConfirm)](const std::string&) {
        if (onConfirm) {
            onConfirm();
        }
    });
    dialogs_->modal->Show(ModalKind::Confirm, title, message, confirmLabel, kCancelLabel);
    SyncModalTextField();
}

void ModalQuestions::AskPrompt(const std::string& title, const std::string& message,
                               const std::string& okLabel, const std::string& defaultText,
                               std::function<void(const std::string&)> onSubmit, bool requireText) {
    if (!dialogs_ || !dialogs_->modal || !dialogs_->modalTextField) {
        return;
    }
    winui::ModalDialog& dialog = *dialogs_->modal;
    promptRequiresText_ = requireText;
    dialogs_->modalTextField->setText(defaultText.c_str());
    // The dialog keeps its own copy of the text, so the default goes into both.
    dialog.text = defaultText;
    // With `requireText`, an empty default starts with OK disabled and "Kick" with it enabled;
    // without it, OK is enabled either way.
    dialog.SetOkEnabled(!requireText || !defaultText.empty());
    SetAnswers([onSubmit = std::move(onSubmit)](const std::string& text) {
        if (onSubmit) {
            onSubmit(text);
        }
    });
    dialog.Show(ModalKind::Prompt, title, message, okLabel, kCancelLabel);
    // Must follow `Show`, since the placement reads the dialog's open state, kind and layout.
    SyncModalTextField();
    dialogs_->modalTextField->takeFocus();
}

void ModalQuestions::ShowAlert(const std::string& title, const std::string& message) {
    if (!dialogs_ || !dialogs_->modal) {
        return;
    }
    promptRequiresText_ = false;
    dialogs_->modal->SetOkEnabled(true);
    // An empty callback still replaces the previous question's, so confirming an alert cannot run
    // it.
    SetAnswers(nullptr);
    dialogs_->modal->Show(ModalKind::Alert, title, message, kAlertOkLabel, kCancelLabel);
    SyncModalTextField();
}

void ModalQuestions::TakeFieldText(const std::string& text) {
    if (!dialogs_ || !dialogs_->modal) {
        return;
    }
    dialogs_->modal->text = text;
    if (promptRequiresText_) {
        dialogs_->modal->SetOkEnabled(!text.empty());
    }
}

void ModalQuestions::SyncModalTextField() {
    if (!dialogs_ || !dialogs_->modal || !dialogs_->modalTextField) {
        return;
    }
    const winui::ModalDialog& dialog = *dialogs_->modal;
    if (dialog.IsOpen() && dialog.Kind() == ModalKind::Prompt) {
        PlaceTextField(*dialogs_->modalTextField, dialog.Layout().field);
    } else {
        HideTextField(*dialogs_->modalTextField);
    }
}

}  // namespace kuv::vst3
