#pragma once

#include <vector>

#include <vstgui/lib/cframe.h>
#include <vstgui/lib/controls/icontrollistener.h>
#include <vstgui/lib/events.h>

#include "engine/slot_target.h"
#include "ui/editor/model/editor_feedback.h"
#include "ui/editor/model/tick_step.h"
#include "ui/editor/panels/dialog_stack.h"

namespace kuv::vst3 {

/// What a part of the window is built into.
struct BuildTarget {
    VSTGUI::CFrame& frame;
    /// The editor: every control reports to it, and it hands the report to the sections.
    VSTGUI::IControlListener& listener;
};

/// A control that MIDI learn can bind, marked a little beyond its edges so that the mark does
/// not hide them.
[[nodiscard]] inline winui::MidiLearnTarget LearnTargetAround(SlotTarget target,
                                                              const VSTGUI::CRect& control) {
    constexpr double kMarkMargin = 3.0;
    VSTGUI::CRect mark = control;
    mark.extend(kMarkMargin, kMarkMargin);
    return {.target = ToIndex(target), .rect = mark};
}

/// One part of the window: the views it adds, the dialog callbacks it wires, the controls it
/// answers and its share of the tick. A section holds views but no modes, and is made anew with
/// every build of the views, so that no view pointer outlives its view.
class UiSection {
public:
    virtual ~UiSection() = default;

    /// Adds this part's views to the frame, in drawing order. Dialog sections add nothing here.
    virtual void Build(BuildTarget& /*target*/) {}
    /// Connects this part's callbacks of the dialogs, once they all exist.
    virtual void Wire(DialogStack& /*dialogs*/) {}
    /// The controls of this part that MIDI learn can bind, once it is built, in the order of
    /// their marks.
    [[nodiscard]] virtual std::vector<winui::MidiLearnTarget> LearnTargets() const { return {}; }

    /// Brings the views of a panel or of a dialog in line, redrawing only what changed. A section
    /// ignores what it does not show.
    virtual void Refresh(PanelId /*panel*/) {}
    virtual void Refresh(DialogId /*dialog*/) {}

    /// A control reported a value. True when this section answered it.
    virtual bool HandleControl(VSTGUI::CControl& /*control*/) { return false; }
    /// One step of the timer's tick, after the action objects have had it.
    virtual void Tick(TickStep /*step*/) {}
};

}  // namespace kuv::vst3
