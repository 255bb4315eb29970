#pragma once

#include "ui/editor/actions/action_context.h"
#include "ui/editor/actions/preset_browser_actions.h"
#include "ui/editor/actions/preset_transfer.h"
#include "ui/editor/model/tick_step.h"

namespace kuv::vst3 {

/// The preset library, sample folders and recordings, themes, MIDI learn and the menus.
/// Lives as long as the editor, so that its modes survive a rebuild of the views and a
/// reopening of the window. User-interface thread only.
class LibraryActions {
public:
    explicit LibraryActions(const ActionContext& context)
        : presets{context}, transfer{context}, context_{context} {}

    /// One step of the timer's tick.
    void Tick(TickStep /*step*/) {}
    /// After the documents were replaced from outside: a restored state, undo, a loaded preset.
    void OnDocumentReplaced() {}
    /// The window closes or is rebuilt: ends a held note, a preview or a recording.
    void OnClose() {}

    PresetBrowserActions presets;
    PresetTransfer transfer;

private:
    ActionContext context_;
};

}  // namespace kuv::vst3
