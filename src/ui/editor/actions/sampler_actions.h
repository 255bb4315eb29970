#pragma once

#include "ui/editor/actions/action_context.h"
#include "ui/editor/model/tick_step.h"

namespace kuv::vst3 {

/// Slot editing, samples, audition and the waveform editor, the slot clipboard, undo and
/// redo, and the top bar's switches.
/// Lives as long as the editor, so that its modes survive a rebuild of the views and a
/// reopening of the window. User-interface thread only.
class SamplerActions {
public:
    explicit SamplerActions(const ActionContext& context) : context_{context} {}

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
