/*
 * Applies edits to the selected slot's sample: each editing method hands the current slot record
 * to a model function and sends the result on only when that function reports success. Changes of
 * the audio go through SendNewSample, which sends the sample and then runs SendSlotEdit; trims,
 * gain and name use SendSlotEdit alone. Saving works on a copy of the slot, which AskForWavFile
 * writes once a file has been chosen.
 */
#include "ui/editor/actions/sample_editor.h"

#include "document/utf8.h"
#include "document/wav.h"
#include "ui/editor/model/sample_files.h"
#include "ui/editor/model/slot_samples.h"

namespace kuv::vst3 {
namespace {

constexpr const char* kSaveFailed = "Could not save the file.";

}  // namespace

bool SampleEditor::LoadSampleIntoSlot(const std::filesystem::path& path, WavChannel channel,
                                      bool autoPreview) {
    auto& feedback = context_.feedback;
    const SampleLoadResult result =
        ImportSampleFile(context_.document.CurrentSlotRecord(), path, channel);
    if (result == SampleLoadResult::Unreadable) {
        return false;
    }
    const std::string fileName = PathToUtf8(path.filename());
    if (result == SampleLoadResult::Unusable) {
        feedback.ShowAlert("Load failed", "Could not read \"" + fileName + "\".");
        return false;
    }
    // Sent ahead of the restart below, so that the engine has been handed the new sample before a
    // preview of it begins.
    SendNewSample();
    feedback.Refresh(DialogId::LoadSample);
    feedback.ShowLastChanged("LOAD", fileName);
    if (autoPreview) {
        audition_.Restart();
    }
    // A truncated import still counts as loaded: it has been sent and shown by now, and the result
    // stays true.
    if (result == SampleLoadResult::Truncated) {
        feedback.ShowAlert("Import truncated",
                           "Slots are limited to 30 seconds each: only the beginning was loaded.");
    }
    return true;
}

// Goes through SendSlotEdit, so moving a trim point does not send the audio again.
void SampleEditor::TrimStart(int frame) {
    if (TrimSampleStart(context_.document.CurrentSlotRecord(), frame)) {
        SendSlotEdit();
    }
}

void SampleEditor::TrimEnd(int frame) {
    if (TrimSampleEnd(context_.document.CurrentSlotRecord(), frame)) {
        SendSlotEdit();
    }
}

void SampleEditor::SetGain(int gainDb) {
    if (SetSampleGain(context_.document.CurrentSlotRecord(), gainDb)) {
        SendSlotEdit();
    }
}

void SampleEditor::Rename(const std::string& text) {
    if (RenameSlot(context_.document.CurrentSlotRecord(), text)) {
        SendSlotEdit();
    }
}

void SampleEditor::CropToSelection() {
    // Stops the preview before the sample is replaced, even if the crop then turns out to change
    // nothing.
    audition_.Stop();
    if (CropSlotSampleToSelection(context_.document.CurrentSlotRecord())) {
        SendNewSample();
    }
}

void SampleEditor::Resample(int rateHz) {
    audition_.Stop();
    if (ResampleSlotSample(context_.document.CurrentSlotRecord(), rateHz)) {
        SendNewSample();
    }
}

void SampleEditor::QuarterOctaveDown() {
    audition_.Stop();
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function. The two save calls in AskForWavFile are qualified for the same reason.
    if (vst3::QuarterOctaveDown(context_.document.CurrentSlotRecord())) {
        SendNewSample();
    }
}

void SampleEditor::ConfirmDeleteUndoHistory() {
    // The lambda holds `this`, so this object must still exist when the user answers.
    context_.feedback.AskConfirm("Undo history", "Delete undo / redo history ?", "Delete", [this] {
        context_.document.ResetUndoHistory();
        context_.feedback.Refresh(PanelId::TopBar);
        context_.feedback.Refresh(DialogId::Waveform);
    });
}

void SampleEditor::SaveSelectionAsWav() {
    audition_.Stop();
    // Only audio that decodes has a selection to cut, so no file is asked for otherwise.
    const SlotPreset& slot = context_.document.CurrentSlotRecord();
    if (SlotSampleRange(slot).count > 0 && DecodeEmbeddedWav(slot.sample_data)) {
        AskForWavFile("Save selection as WAV", true);
    }
}

void SampleEditor::SaveSlotSampleAsWav() {
    if (!context_.document.CurrentSlotRecord().sample_data.empty()) {
        AskForWavFile("Save slot sample as WAV", false);
    }
}

void SampleEditor::CloseWaveform() {
    audition_.Stop();
    if (context_.feedback.IsOpen(DialogId::Waveform)) {
        context_.feedback.Close(DialogId::Waveform);
    }
}

void SampleEditor::SendNewSample() {
    auto& document = context_.document;
    // Dropped before SendSlotEdit refreshes the panels, so that none of them redraws with the size
    // of the old sample.
    document.InvalidateSizeText();
    document.SendSlotSample(document.SelectedSlot());
    SendSlotEdit();
}

void SampleEditor::SendSlotEdit() {
    context_.document.SyncEngineParameters();
    context_.feedback.Refresh(PanelId::Sampler);
    context_.feedback.Refresh(PanelId::TopBar);
    context_.feedback.Refresh(DialogId::Waveform);
}

void SampleEditor::AskForWavFile(const std::string& title, bool selectionOnly) {
    const int index = context_.document.SelectedSlot();
    // The slot as it is now is written, whatever happens while the selector is up.
    const SlotPreset slot = context_.document.CurrentSlotRecord();
    FileRequest request{FileRequest::Kind::SaveFile, title, "WAV audio", "wav",
                        SampleFileName(slot, index)};
    // The lambda owns copies of the slot and the title, as the locals here may be gone when the
    // path arrives. `this` serves only to show the alert.
    context_.feedback.ChooseFile(
        request, [this, slot, title, selectionOnly](const std::filesystem::path& path) {
            const bool saved = selectionOnly ? vst3::SaveSelectionAsWav(slot, path)
                                             : vst3::SaveSlotSampleAsWav(slot, path);
            if (!saved) {
                context_.feedback.ShowAlert(title, kSaveFailed);
            }
        });
}

}  // namespace kuv::vst3
