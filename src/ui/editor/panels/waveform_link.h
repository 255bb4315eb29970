#pragma once

#include <vstgui/lib/controls/ctextedit.h>

#include "document/shared_bytes.h"
#include "ui/dialogs/waveform_dialog.h"
#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/panels/dialog_stack.h"

namespace kuv::vst3 {

/// Connects the waveform editor and its name field to the sampler actions, and shows them the
/// selected slot. Made anew with the views, so a new dialog always gets the sample.
class WaveformLink {
public:
    WaveformLink(const ActionContext& context, EditorActions& actions)
        : context_{context}, actions_{actions} {}

    void Wire(DialogStack& dialogs);

    /// The EDIT chip: closes an open editor, or opens it on a slot that has a sample.
    void Toggle();
    /// Hands over a new sample, writes what changed, and places or hides the name field.
    void Refresh();
    /// Once per tick: the play cursor and the preview level.
    void ShowPlayback();
    /// A commit of the name field.
    void TakeName();
    /// Places the name field over the open editor, or hides it while the editor is closed.
    void SyncNameField();

private:
    void HandOverSample();

    ActionContext context_;
    EditorActions& actions_;
    winui::WaveformDialog* dialog_ = nullptr;
    VSTGUI::CTextEdit* nameField_ = nullptr;
    /// The slot and the sample last handed to the dialog.
    int shownSlot_ = -1;
    SharedBytes shownSample_;
    bool sampleShown_ = false;
    /// Whether the dialog was open at the last refresh.
    bool wasOpen_ = false;
};

}  // namespace kuv::vst3
