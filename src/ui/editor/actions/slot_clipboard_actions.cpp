/*
 * Carries the selected slot and its sequencer track out to the slot clipboard and back. Copying
 * bundles the slot's record with a copy of the track of the same index. Pasting reads the bundle
 * into a local object and touches the document only after a successful read, then updates the
 * engine and the panels.
 */
#include "ui/editor/actions/slot_clipboard_actions.h"

#include <string>

#include "ui/editor/model/slot_clipboard_file.h"
#include "ui/editor/model/slot_copies.h"

namespace kuv::vst3 {

void SlotClipboardActions::CopySlotToClipboard() {
    auto& document = context_.document;
    const int index = document.SelectedSlot();
    SlotClipboard clipboard{document.CurrentSlotRecord(), std::nullopt};
    // Without a ready sequencer the track stays empty, and a later paste then leaves the target's
    // track alone.
    if (document.sequencerReady) {
        clipboard.stepsTrack = CopyOfTrack(document.sequencer, index);
    }
    if (!WriteSlotClipboard(clipboard)) {
        context_.feedback.ShowAlert("Copy slot", "Could not write the slot to the clipboard.");
        return;
    }
    context_.feedback.ShowLastChanged("COPY SLOT", std::to_string(index + 1));
}

void SlotClipboardActions::PasteSlotFromClipboard() {
    auto& document = context_.document;
    auto& feedback = context_.feedback;
    SlotClipboard clipboard;
    switch (ReadSlotClipboard(clipboard)) {
        case ReadResult::Ok:
            break;
        case ReadResult::UnsupportedVersion:
            feedback.ShowAlert("Paste slot",
                               "This slot was copied by a newer version of Kuv Sample.");
            return;
        case ReadResult::Invalid:
            feedback.ShowAlert("Paste slot", "The slot clipboard is empty.");
            return;
    }
    const int index = document.SelectedSlot();
    // Only the slot is moved out, because stepsTrack is still needed below. The replacement comes
    // before the engine calls, which are handed no record and so need the new one in the document.
    ReplaceSlot(document.CurrentSlotRecord(), std::move(clipboard.slot));
    document.InvalidateSizeText();
    document.SendSlotSample(index);
    document.SyncEngineParameters();
    // The document change is announced only if a track was really pasted; the slot itself is
    // pasted either way.
    if (clipboard.stepsTrack && document.sequencerReady &&
        PasteTrackIntoDocument(document.sequencer, document.selection, *clipboard.stepsTrack,
                               index)) {
        document.NotifyDocumentChanged();
        feedback.Refresh(PanelId::Sequencer);
    }
    feedback.Refresh(PanelId::Sampler);
    feedback.Refresh(PanelId::TopBar);
    feedback.Refresh(DialogId::Waveform);
    feedback.ShowLastChanged("PASTE SLOT", std::to_string(index + 1));
}

bool SlotClipboardActions::ClipboardHasSlot() const {
    return SlotClipboardExists();
}

}  // namespace kuv::vst3
