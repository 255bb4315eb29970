#pragma once

#include "ui/editor/model/editor_feedback.h"
#include "ui/editor/panels/dialog_stack.h"

namespace kuv::vst3 {

/// The version line of the about dialog.
inline constexpr char kAboutVersionText[] = "version 1.31 (21)";

/// A missing dialog counts as closed.
[[nodiscard]] bool IsDialogOpen(const DialogStack& dialogs, DialogId dialog);

/// Opens the dialogs that need nothing but the selected slot; the others are opened by the part
/// of the editor that fills them. False when this dialog was not opened here.
bool OpenDialogView(DialogStack& dialogs, DialogId dialog, int selectedSlot);

/// Closes the dialog without reporting it, and hides the text field that lies over it. What
/// else goes with closing (a preview, a mode) is left to the caller.
void CloseDialogView(DialogStack& dialogs, DialogId dialog);

}  // namespace kuv::vst3
