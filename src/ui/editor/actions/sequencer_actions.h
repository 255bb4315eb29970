#pragma once

#include "ui/editor/actions/action_context.h"
#include "ui/editor/model/tick_step.h"

namespace kuv::vst3 {

/// Sequencer editing, pattern transforms, step recording and scene and pattern launches.
/// Lives as long as the editor, so that its modes survive a rebuild of the views and a
/// reopening of the window. User-interface thread only.
class SequencerActions {
public:
    explicit SequencerActions(const ActionContext& context) : context_{context} {}

    /// One step of the timer's tick.
    void Tick(TickStep /*step*/) {}
    /// After the documents were replaced from outside: a restored state, undo, a loaded preset.
    void OnDocumentReplaced() {}
    /// The window closes or is rebuilt: ends a held note, a preview or a recording.
    void OnClose() {}

private:
    ActionContext context_;
};

}  // namespace kuv::vst3
