#pragma once

#include "ui/editor/actions/action_context.h"
#include "ui/editor/model/control_tag.h"

namespace kuv::vst3 {

/// The selected slot's switches, knobs, sliders and displays, as the sampler panel reports them.
/// Every edit goes to the engine, is reported to the host when it is small, becomes an undo step
/// and is named in the status line. User-interface thread only.
class SlotSettings {
public:
    explicit SlotSettings(const ActionContext& context) : context_{context} {}

    /// MUTE and SOLO take the chip's new state; the other switches (OUTPUT, voice mode, LFO phase,
    /// LFO target, loop mode) step on a press and ignore the release. False for any other tag.
    bool SetSwitch(Tag tag, bool on);
    /// Knob 0..13 of the sampler's knob table.
    void SetKnob(int knob, int value);
    /// A slider, a mini knob, or the channel or root key display. False for any other tag.
    bool SetValue(Tag tag, int value);
    /// The "M" chip of any slot.
    void SetSlotMute(int slot, bool mute);

    /// The mute painting gesture: the press on the chip of `slot` (-1 for none) toggles that slot,
    /// and every other slot that the drag reaches takes the same state, each at most once.
    void PaintMute(int slot, bool pressed);

private:
    void SendEdit();

    ActionContext context_;
    bool muteDragValue_ = false;
    unsigned muteDragVisited_ = 0;  ///< Bit n: slot n was reached by the current drag.
};

}  // namespace kuv::vst3
