#pragma once

#include "ui/editor/actions/sample_editor.h"

namespace kuv::vst3 {

/// Choosing the slot to edit, and copying, clearing and unsoloing whole slots together with the
/// sequencer tracks of the same numbers. User-interface thread only.
class SlotEditor {
public:
    SlotEditor(const ActionContext& context, Audition& audition, SampleEditor& samples)
        : context_{context}, audition_{audition}, samples_{samples} {}

    /// 0..5; any other number changes nothing.
    void SelectSlot(int slot);
    /// Selects the slot or, in copy-slot mode, copies into it.
    void PressSlotPad(int slot);

    /// The COPY chip: the selected slot becomes the source that the next slot pad copies, or the
    /// mode ends.
    void ToggleCopySlotMode();
    [[nodiscard]] bool CopySlotModeOn() const {
        return context_.modes.CopySlotSource().has_value();
    }

    /// Asks first; then the selected slot is emptied but for its channel, key, mute and solo.
    void AskClearSlot();

    /// The top bar's "S". Nothing when no slot is soloed.
    void ClearAllSolo();
    [[nodiscard]] bool AnySolo() const;

private:
    /// Slot `target` takes all of the source's settings and sample but its channel, key, mute and
    /// solo; its track takes the source's track.
    void CopySlotTo(int source, int target);
    void ResetSlot(int index);

    ActionContext context_;
    Audition& audition_;
    SampleEditor& samples_;
};

}  // namespace kuv::vst3
