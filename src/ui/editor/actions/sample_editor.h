#pragma once

#include <filesystem>
#include <string>

#include "document/wav.h"
#include "ui/editor/actions/audition.h"

namespace kuv::vst3 {

/// What the waveform editor, the load-sample browser and the SAVE chip do to the selected slot's
/// sample. Each change goes to the engine and becomes an undo step. User-interface thread only.
class SampleEditor {
public:
    SampleEditor(const ActionContext& context, Audition& audition)
        : context_{context}, audition_{audition} {}

    /// Imports a WAV file into the selected slot. False when nothing was loaded; an unusable file
    /// is reported, an unreadable one is not.
    bool LoadSampleIntoSlot(const std::filesystem::path& path, WavChannel channel,
                            bool autoPreview);

    // The waveform editor. Unchanged values change nothing.
    void TrimStart(int frame);
    void TrimEnd(int frame);
    void SetGain(int gainDb);
    /// An empty name changes nothing.
    void Rename(const std::string& text);
    void CropToSelection();
    void Resample(int rateHz);
    void QuarterOctaveDown();
    void ConfirmDeleteUndoHistory();

    /// Each asks for a file, then writes a mono 16-bit WAV file with the slot's gain.
    void SaveSelectionAsWav();
    void SaveSlotSampleAsWav();

    /// Ends the preview and closes the waveform editor, if it is open. The window's own
    /// `EditorFeedback::Close` closes only the dialog; the panel then ends the preview.
    void CloseWaveform();

private:
    /// After the selected slot's sample has changed.
    void SendNewSample();
    /// After any other change of the selected slot.
    void SendSlotEdit();
    void AskForWavFile(const std::string& title, bool selectionOnly);

    ActionContext context_;
    Audition& audition_;
};

}  // namespace kuv::vst3
