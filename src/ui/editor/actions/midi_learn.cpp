/*
 * Learn mode is a small state machine: Toggle arms it, PickTarget chooses a slot target, and Tick
 * feeds it controller numbers read from the engine. UpdateStatus and ClearMapping edit the table,
 * and both go through Changed, which saves it, hands it to the engine and redraws the overlays.
 */
#include "ui/editor/actions/midi_learn.h"

#include <string>

#include "engine/slot_target.h"

namespace kuv::vst3 {
namespace {

constexpr char kTitle[] = "MIDI LEARN";
constexpr std::uint32_t kControllerMask = 0x7F;

std::string TargetTitle(int target) {
    return std::string{SlotTargetTitle(static_cast<SlotTarget>(target))};
}

}  // namespace

void MidiLearn::Toggle() {
    if (!active_) {
        context_.modes.CancelCopySlotMode();
    }
    active_ = !active_;
    target_ = kNoTarget;
    RefreshOverlays();
}

void MidiLearn::Exit() {
    active_ = false;
    target_ = kNoTarget;
    RefreshOverlays();
}

void MidiLearn::PickTarget(int target) {
    if (active_) {
        target_ = target;
        RefreshOverlays();
    }
}

void MidiLearn::UpdateStatus(int controller) {
    // PickTarget stores its argument unchecked, so the range is tested here before it becomes an
    // index. The target stays picked after a binding: moving another controller rebinds it. Other
    // targets bound to the same controller keep it.
    if (!active_ || target_ < 0 || target_ >= std::ssize(map_) ||
        !IsLearnableController(controller)) {
        return;
    }
    auto& entry = map_[static_cast<std::size_t>(target_)];
    if (entry == static_cast<std::uint32_t>(controller)) {
        return;
    }
    entry = static_cast<std::uint32_t>(controller);
    Changed();
    context_.feedback.ShowLastChanged(kTitle,
                                      TargetTitle(target_) + " = CC " + std::to_string(controller));
}

void MidiLearn::ClearMapping(int target) {
    if (!active_ || target < 0 || target >= std::ssize(map_) ||
        map_[static_cast<std::size_t>(target)] == kNoController) {
        return;
    }
    map_[static_cast<std::size_t>(target)] = kNoController;
    Changed();
    context_.feedback.ShowLastChanged(kTitle, TargetTitle(target) + " CLEARED");
}

void MidiLearn::Changed() {
    // The last instance to write decides the whole file.
    SaveMidiMappings(map_);
    SendMappings();
    RefreshOverlays();
}

void MidiLearn::SendMappings() const {
    context_.engine.Call<&EngineHooks::setMidiMappings>(map_.data(),
                                                        static_cast<std::int32_t>(map_.size()));
}

void MidiLearn::Tick() {
    const std::uint32_t word = context_.engine.Call<&EngineHooks::lastController>();
    // The first tick after an opening only sends the table and takes the current word as the
    // baseline.
    if (!opened_) {
        opened_ = true;
        SendMappings();
        // A controller moved before the window opened is no answer to a question asked in it.
        lastControllerWord_ = word;
        return;
    }
    // The whole word is compared, but only its low seven bits are used as the controller number.
    if (word != lastControllerWord_) {
        lastControllerWord_ = word;
        UpdateStatus(static_cast<int>(word & kControllerMask));
    }
}

void MidiLearn::OnClose() {
    active_ = false;
    target_ = kNoTarget;
    opened_ = false;
}

}  // namespace kuv::vst3
