/*
 * Ties the waveform dialog to the selected slot in both directions. Wire comes first: it stores
 * the dialog and its name field and routes the dialog's callbacks to the sampler actions. Refresh
 * brings the slot's state back into the dialog, while ShowPlayback updates only the preview. The
 * name field is a view of its own, so SyncNameField keeps its text, place and visibility in step
 * with the dialog.
 */
#include "ui/editor/panels/waveform_link.h"

#include <string>
#include <utility>

#include <vstgui/lib/cframe.h>

#include "document/wav.h"
#include "ui/editor/model/slot_samples.h"
#include "ui/editor/model/status_texts.h"

namespace kuv::vst3 {
namespace {

constexpr std::uint64_t kHighMemoryBytes = 28'800'000;
constexpr std::uint64_t kRaisedMemoryBytes = 16'000'000;

// Each limit belongs to the level above it: 15'999'999 bytes are Low, 16'000'000 are High and
// 28'800'000 are Critical.
winui::UndoMemoryLevel MemoryLevel(std::uint64_t bytes) {
    if (bytes >= kHighMemoryBytes) {
        return winui::UndoMemoryLevel::Critical;
    }
    return bytes >= kRaisedMemoryBytes ? winui::UndoMemoryLevel::High : winui::UndoMemoryLevel::Low;
}

}  // namespace

void WaveformLink::Wire(DialogStack& dialogs) {
    dialog_ = dialogs.waveform;
    nameField_ = dialogs.waveformNameField;
    if (dialog_ == nullptr) {
        return;
    }
    auto& sampler = actions_.sampler;
    auto& samples = sampler.samples;
    auto& audition = sampler.audition;
    // The callbacks hold references to the action objects, and onClosed holds this link, so these
    // must live for as long as the dialog can call back.
    auto& actions = actions_;
    dialog_->onClosed = [this] {
        actions_.sampler.audition.Stop();
        SyncNameField();
    };
    dialog_->onUndo = [&actions] {
        if (actions.sampler.Undo()) {
            actions.OnDocumentReplaced();
        }
    };
    dialog_->onRedo = [&actions] {
        if (actions.sampler.Redo()) {
            actions.OnDocumentReplaced();
        }
    };
    dialog_->onClearHistory = [&samples] { samples.ConfirmDeleteUndoHistory(); };
    dialog_->onSaveSelection = [&samples] { samples.SaveSelectionAsWav(); };
    dialog_->onTrimStart = [&samples](int frame) { samples.TrimStart(frame); };
    dialog_->onTrimEnd = [&samples](int frame) { samples.TrimEnd(frame); };
    dialog_->onPlay = [&audition](bool play) { play ? audition.Start() : audition.Stop(); };
    dialog_->onPreviewLevel = [&audition](int level) { audition.SetLevel(level); };
    dialog_->onGain = [&samples](int gainDb) { samples.SetGain(gainDb); };
    dialog_->onResample = [&samples](int rateHz) { samples.Resample(rateHz); };
    dialog_->onQuarterOctaveDown = [&samples] { samples.QuarterOctaveDown(); };
    dialog_->onCrop = [&samples] { samples.CropToSelection(); };
}

void WaveformLink::Toggle() {
    if (dialog_ == nullptr) {
        return;
    }
    if (dialog_->IsOpen()) {
        actions_.sampler.samples.CloseWaveform();
        dialog_->Close();
        SyncNameField();
        return;
    }
    // Tested after the close branch, so an open editor can be closed even when the selected slot
    // has no sample.
    if (context_.document.CurrentSlotRecord().sample_data.empty()) {
        return;
    }
    // Forgets the last handover, so that the Refresh below passes the sample on even if slot and
    // sample are the same as before.
    sampleShown_ = false;
    dialog_->Open();
    Refresh();
}

void WaveformLink::HandOverSample() {
    const int slot = context_.document.SelectedSlot();
    const SharedBytes& sample = context_.document.CurrentSlotRecord().sample_data;
    // Decoding is skipped while nothing changed. The slot counts too: going from slot 0 to slot 3
    // hands the sample over even if both share it.
    if (sampleShown_ && slot == shownSlot_ && sample.SharesWith(shownSample_)) {
        return;
    }
    sampleShown_ = true;
    shownSlot_ = slot;
    shownSample_ = sample;
    // A sample that cannot be decoded gives an empty waveform at rate 0, which replaces the
    // previous slot's picture. It was noted as shown above, so later refreshes do not try it
    // again.
    const auto decoded = DecodeEmbeddedWav(sample);
    dialog_->SetSample(decoded ? Int16ToFloat(decoded->samples) : std::vector<float>{},
                       decoded ? static_cast<int>(decoded->sampleRate) : 0);
}

void WaveformLink::Refresh() {
    const bool open = dialog_ != nullptr && dialog_->IsOpen();
    // The exchange stores the new state and yields the old one, so the preview stops once, on the
    // change from open to closed.
    if (std::exchange(wasOpen_, open) && !open) {
        // Closed from outside, as Escape does: its preview ends with it. Other previews, such as
        // the load-sample browser's, go on.
        actions_.sampler.audition.Stop();
    }
    if (open) {
        HandOverSample();
        const SlotPreset& slot = context_.document.CurrentSlotRecord();
        const std::string name = SlotName(slot);
        // Slot 0 named "Kick" reads "SAMPLE 1 : Kick", and without a name "SAMPLE 1".
        dialog_->SetTitle("SAMPLE " + std::to_string(context_.document.SelectedSlot() + 1) +
                          (name.empty() ? "" : " : " + name));
        const SampleRange range = SlotSampleRange(slot);
        dialog_->SetRange(range.count, range.start, range.end);
        dialog_->SetGain(slot.sample_gain_db);
        dialog_->SetSampleBytes(slot.sample_data.size());
        const auto bytes = context_.document.UndoHistoryBytes();
        const auto& undo = context_.document.undo;
        dialog_->SetInfo(undo.CanUndo(), undo.CanRedo(), UndoMemoryText(bytes), MemoryLevel(bytes));
        ShowPlayback();
    }
    SyncNameField();
}

void WaveformLink::ShowPlayback() {
    if (dialog_ == nullptr || !dialog_->IsOpen()) {
        return;
    }
    const auto& audition = actions_.sampler.audition;
    dialog_->SetPreviewLevel(audition.Level(), audition.LevelShown());
    const auto position = audition.PlayPosition();
    dialog_->SetPlayback(position.has_value(), position.value_or(-1.0));
}

void WaveformLink::TakeName() {
    if (nameField_ == nullptr) {
        return;
    }
    const std::string text = nameField_->getText().getString();
    // An empty name is not passed on; the field gets the slot's present name back.
    if (text.empty()) {
        SyncNameField();
        return;
    }
    actions_.sampler.samples.Rename(text);
}

void WaveformLink::SyncNameField() {
    if (nameField_ == nullptr) {
        return;
    }
    if (dialog_ != nullptr && dialog_->IsOpen()) {
        const std::string name = SlotName(context_.document.CurrentSlotRecord());
        // A platform text edit exists while the user is typing, and the slot's name must not
        // overwrite that text.
        if (nameField_->getPlatformTextEdit() == nullptr &&
            nameField_->getText().getString() != name) {
            nameField_->setText(name.c_str());
        }
        // The timer calls this on every tick, so only a change is redrawn.
        const auto box = dialog_->Layout().nameBox;
        if (nameField_->getViewSize() != box || !nameField_->isVisible() ||
            !nameField_->getMouseEnabled()) {
            nameField_->setViewSize(box);
            nameField_->setMouseableArea(box);
            nameField_->setMouseEnabled(true);
            nameField_->setVisible(true);
            nameField_->invalid();
        }
        return;
    }
    if (nameField_->isVisible()) {
        // The focus goes before the field is hidden, so that keystrokes do not stay with an
        // invisible view.
        if (auto* frame = nameField_->getFrame(); frame && frame->getFocusView() == nameField_) {
            frame->setFocusView(nullptr);
        }
        nameField_->setVisible(false);
        nameField_->setMouseEnabled(false);
    }
}

}  // namespace kuv::vst3
