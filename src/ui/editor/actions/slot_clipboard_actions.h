#pragma once

#include "ui/editor/actions/action_context.h"

namespace kuv::vst3 {

/// Copies the selected slot, and its track, into the file that every instance shares, and pastes
/// from it. User-interface thread only.
class SlotClipboardActions {
public:
    explicit SlotClipboardActions(const ActionContext& context) : context_{context} {}

    /// The track goes with the slot when the sequencer document is ready.
    void CopySlotToClipboard();
    /// The selected slot keeps its channel, key, mute and solo, and its sample gets an id of its
    /// own. A failure is shown and changes nothing.
    void PasteSlotFromClipboard();
    /// Whether there is anything to paste, for the main menu.
    [[nodiscard]] bool ClipboardHasSlot() const;

private:
    ActionContext context_;
};

}  // namespace kuv::vst3
