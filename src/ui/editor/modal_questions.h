#pragma once

#include <functional>
#include <string>

#include <vstgui/lib/controls/ccontrol.h>

#include "ui/editor/panels/dialog_stack.h"

namespace kuv::vst3 {

/// The editor's confirmations, text questions and messages, all shown by the one modal dialog
/// with the prompt's text field laid over it. One question at a time: a new one replaces the
/// callbacks of the one before, which are then never called. No question waits for its answer.
/// Without the dialog (the window is closed) questions are dropped. User-interface thread only.
class ModalQuestions {
public:
    /// `dialogs` is the current build of the views, or null while the window is closed.
    void Attach(DialogStack* dialogs) { dialogs_ = dialogs; }

    void AskConfirm(const std::string& title, const std::string& message,
                    const std::string& confirmLabel, std::function<void()> onConfirm);
    void AskPrompt(const std::string& title, const std::string& message, const std::string& okLabel,
                   const std::string& defaultText, std::function<void(const std::string&)> onSubmit,
                   bool requireText);
    void ShowAlert(const std::string& title, const std::string& message);

    /// Every keystroke in the prompt's field: the dialog takes the text, and OK is enabled
    /// unless the prompt requires text and there is none.
    void TakeFieldText(const std::string& text);

    /// Lays the text field over an open prompt, or hides it otherwise.
    void SyncModalTextField();

private:
    /// Each answer first puts the text field in line with the closed dialog.
    void SetAnswers(std::function<void(std::string)> onConfirm);

    DialogStack* dialogs_ = nullptr;
    bool promptRequiresText_ = false;
};

}  // namespace kuv::vst3
