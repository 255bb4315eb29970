/*
 * Selects slots and copies, clears and unsolos them, keeping the sequencer track of the same index
 * in step. A pad press either selects or, when a copy source is armed in the shared modes, copies
 * and then selects the target. Slot changes go through ReplaceSlot first, then to the engine, then
 * to the track, and the panels are refreshed last.
 */
#include "ui/editor/actions/slot_editor.h"

#include <algorithm>
#include <string>

#include "ui/editor/model/slot_copies.h"

namespace kuv::vst3 {

void SlotEditor::SelectSlot(int slot) {
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    auto& document = context_.document;
    auto& feedback = context_.feedback;
    // Pressing the slot that is already selected lets its audition play on. The refreshes below
    // still run in that case, and CopySlotTo relies on them to show the new contents.
    if (slot != document.selectedSlot) {
        audition_.Stop();
    }
    document.selectedSlot = slot;
    document.selectedTrack = std::min(slot, kSlotCount - 1);
    feedback.Refresh(PanelId::Sampler);
    feedback.Refresh(PanelId::Sequencer);
    feedback.Refresh(DialogId::LoadSample);
    if (feedback.IsOpen(DialogId::Waveform)) {
        // An open waveform dialog has nothing to show for a slot without sample data, so it is
        // closed instead of redrawn.
        if (document.CurrentSlotRecord().sample_data.empty()) {
            samples_.CloseWaveform();
        } else {
            feedback.Refresh(DialogId::Waveform);
        }
    }
}

void SlotEditor::PressSlotPad(int slot) {
    const auto source = context_.modes.CopySlotSource();
    if (!source) {
        SelectSlot(slot);
        return;
    }
    // The source is known to be set, so this ends the mode. It happens before the target is
    // tested: pressing the source's own pad just cancels.
    ToggleCopySlotMode();
    if (slot != *source && slot >= 0 && slot < kSlotCount) {
        CopySlotTo(*source, slot);
    }
}

void SlotEditor::ToggleCopySlotMode() {
    if (CopySlotModeOn()) {
        context_.modes.CancelCopySlotMode();
        return;
    }
    context_.modes.ArmCopySlotMode(context_.document.SelectedSlot());
    context_.feedback.ShowLastChanged("COPY SLOT", "pick a target");
}

// Both indices must be valid slots, as they are used unchecked; PressSlotPad tests the target.
void SlotEditor::CopySlotTo(int source, int target) {
    auto& document = context_.document;
    auto& slots = document.preset.slots;
    ReplaceSlot(slots[static_cast<std::size_t>(target)], slots[static_cast<std::size_t>(source)]);
    document.InvalidateSizeText();
    document.SendSlotSample(target);
    document.SyncEngineParameters();
    if (document.sequencerReady) {
        if (const auto track = CopyOfTrack(document.sequencer, source);
            track &&
            PasteTrackIntoDocument(document.sequencer, document.selection, *track, target)) {
            document.NotifyDocumentChanged();
        }
    }
    SelectSlot(target);
    context_.feedback.Refresh(PanelId::TopBar);
}

void SlotEditor::AskClearSlot() {
    samples_.CloseWaveform();
    // The slot that the question names is cleared, whichever is selected by the answer.
    const int index = context_.document.SelectedSlot();
    const std::string number = std::to_string(index + 1);
    // The callback holds this object's pointer, so the editor has to outlive the open question.
    context_.feedback.AskConfirm("Clear slot", "Clear \"slot " + number + "\" ?", "Clear",
                                 [this, index] { ResetSlot(index); });
}

void SlotEditor::ResetSlot(int index) {
    auto& document = context_.document;
    // An empty preset goes through the same ReplaceSlot as a copy, so clearing spares the same
    // fields as copying does.
    ReplaceSlot(document.preset.slots[static_cast<std::size_t>(index)], SlotPreset{});
    document.InvalidateSizeText();
    document.SyncEngineParameters();
    if (document.sequencerReady && ClearTrack(document.sequencer, document.selection, index)) {
        document.NotifyDocumentChanged();
        context_.feedback.Refresh(PanelId::Sequencer);
    }
    context_.feedback.Refresh(PanelId::Sampler);
    context_.feedback.Refresh(PanelId::TopBar);
}

bool SlotEditor::AnySolo() const {
    return std::ranges::any_of(context_.document.preset.slots, &SlotPreset::solo);
}

void SlotEditor::ClearAllSolo() {
    // With nothing soloed, the engine is not synced and the status line keeps its text.
    if (!AnySolo()) {
        return;
    }
    for (auto& slot : context_.document.preset.slots) {
        slot.solo = false;
    }
    context_.document.SyncEngineParameters();
    context_.feedback.Refresh(PanelId::Sampler);
    context_.feedback.Refresh(PanelId::TopBar);
    context_.feedback.ShowLastChanged("SOLO", "ALL OFF");
}

}  // namespace kuv::vst3
