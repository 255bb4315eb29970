/*
 * Asks before each of two resets and, once confirmed, replaces the document and sends the result
 * to the engine. The questions' callbacks hold `this`, so this object must outlive an open
 * question.
 */
#include "ui/editor/actions/document_resets.h"

namespace kuv::vst3 {

void DocumentResets::InitializeDocument() {
    context_.feedback.AskConfirm("Initialize", "Reset the whole document ?", "Initialize",
                                 [this] { ResetWholeDocument(); });
}

void DocumentResets::InitializeSequencerDocument() {
    context_.feedback.AskConfirm("Initialize sequencer", "Reset every pattern and scene ?",
                                 "Initialize", [this] { ResetSequencer(); });
}

void DocumentResets::CloseSampleDialogs() {
    sampler_.samples.CloseWaveform();
    sampler_.audition.Stop();
    if (context_.feedback.IsOpen(DialogId::LoadSample)) {
        context_.feedback.Close(DialogId::LoadSample);
    }
}

void DocumentResets::ResetWholeDocument() {
    // Comes first, while the samples that the dialogs and the preview use still exist.
    CloseSampleDialogs();
    EditorDocument& document = context_.document;
    document.ResetDocument();
    document.SendAllSlotSamples();
    document.SendUseSequencer();
    document.SyncEngineParameters();
    document.SendRecordInput();
    if (document.sequencerReady) {
        // The run state is rebuilt from the new document before the engine gets it, and the
        // snapshot comes last so that it records the finished reset.
        document.RebuildRunState();
        document.PushSequencerToEngine();
        document.PushUndoSnapshot();
    }
    context_.feedback.ApplySequencerVisibility();
    context_.feedback.RefreshAll();
}

void DocumentResets::ResetSequencer() {
    EditorDocument& document = context_.document;
    // Slot samples and the sample dialogs are not touched here, so nothing has to be closed first.
    document.ResetSequencerDocument();
    document.pendingSequencerText.reset();
    document.RebuildRunState();
    document.PushSequencerToEngine();
    document.PushUndoSnapshot();
    context_.feedback.Refresh(PanelId::Sequencer);
}

}  // namespace kuv::vst3
