#include "ui/editor/actions/preset_file_load.h"

#include <string>

#include "document/combined_document.h"
#include "document/files.h"
#include "document/preset_document.h"
#include "document/sample_text_spans.h"
#include "storage/preset_library.h"
#include "ui/editor/model/status_texts.h"

namespace kuv::vst3 {
namespace {

/// Makes the file's sampler section the editor's document, and says which slots are silent for a
/// sample that could not be read.
bool ApplySamplerSection(const ActionContext& context, const CombinedDocument& document,
                         std::string_view text) {
    EditorDocument& editor = context.document;
    PresetDocument read;
    if (document.ReadSamplerSection(read) != ReadResult::Ok) {
        return false;
    }
    // Samples that the file leaves as they were keep their buffers, so that loading the same file
    // again costs the undo history nothing.
    ShareUnchangedSamples(read, editor.preset);
    editor.preset = std::move(read);
    editor.InvalidateSizeText();
    const std::uint32_t sent = editor.SendAllSlotSamples();
    editor.SyncEngineParameters();
    editor.SendRecordInput();
    context.feedback.Refresh(PanelId::Sampler);
    if (const std::uint32_t unreadable = UnreadableSampleSlots(text, sent); unreadable != 0) {
        context.feedback.ShowAlert(kLoadFailedTitle, UnreadableSamplesText(unreadable));
    }
    return true;
}

bool ApplySequencerSection(const ActionContext& context, const CombinedDocument& document) {
    EditorDocument& editor = context.document;
    auto section = document.ExtractSequencerSection();
    if (!section) {
        return false;
    }
    editor.pendingSequencerText = std::move(section);
    editor.ApplyPendingSequencerText();
    if (editor.sequencerReady) {
        editor.NotifyDocumentChanged();
        context.feedback.Refresh(PanelId::Sequencer);
    }
    return true;
}

}  // namespace

bool LoadPresetFile(const ActionContext& context, const std::filesystem::path& file) {
    std::string text;
    if (!ReadFileBytes(file, text)) {
        return false;
    }
    EditorDocument& editor = context.document;
    bool applied = false;
    {
        const UndoSuppressGuard suppressed{editor.undo};
        const CombinedDocument document{text};
        applied = ApplySamplerSection(context, document, text);
        applied = ApplySequencerSection(context, document) || applied;
        if (const auto useSequencer = document.ReadUseSequencerFlag()) {
            editor.useSequencer = *useSequencer;
            editor.SendUseSequencer();
            context.feedback.ApplySequencerVisibility();
        }
        if (applied) {
            editor.preset.preset_name = PresetNameOfFile(file);
            context.feedback.Refresh(PanelId::TopBar);
        }
    }
    if (applied) {
        // The whole load is one step, however soon after an edit it comes.
        editor.undo.EndStep();
        editor.PushUndoSnapshot();
    }
    return applied;
}

}  // namespace kuv::vst3
