#pragma once

#include <cstdint>
#include <optional>

#include "storage/midi_mappings.h"
#include "ui/editor/actions/action_context.h"

namespace kuv::vst3 {

/// Binds MIDI controllers to slot targets: in learn mode the user picks a marked control, then
/// moves a controller. The bindings belong to the user: they are saved after every change, shared
/// by all instances and applied by the engine itself. User-interface thread only.
class MidiLearn {
public:
    static constexpr int kNoTarget = -1;

    explicit MidiLearn(const ActionContext& context)
        : context_{context}, map_{LoadMidiMappings()} {}

    /// The main menu's row. Entering ends copy-slot mode.
    void Toggle();
    /// The "Exit MIDI Learn" chip and Escape.
    void Exit();
    /// A press on a marked control, in learn mode only.
    void PickTarget(int target);
    /// A double press on a marked control: the target is bound to nothing.
    void ClearMapping(int target);
    /// A controller that the engine saw; the picked target is bound to it.
    void UpdateStatus(int controller);
    /// Once per tick: a new controller word from the engine, and the bindings once per opening.
    void Tick();
    /// The window closes: learn mode ends.
    void OnClose();

    [[nodiscard]] bool Active() const { return active_; }
    [[nodiscard]] int Target() const { return target_; }
    [[nodiscard]] const MidiMappingTable& Mappings() const { return map_; }

private:
    void Changed();
    void SendMappings() const;
    void RefreshOverlays() const { context_.feedback.Refresh(PanelId::MidiLearn); }

    ActionContext context_;
    MidiMappingTable map_;
    bool active_ = false;
    int target_ = kNoTarget;
    bool opened_ = false;
    std::optional<std::uint32_t> lastControllerWord_;
};

}  // namespace kuv::vst3
