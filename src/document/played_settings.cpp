#include "document/played_settings.h"

#include <optional>
#include <string>

#include "document/compile.h"
#include "document/document_rewrite.h"
#include "engine/audio_engine.h"

namespace kuv {
namespace {

/// True when that changed a section.
bool ApplyChanges(DocumentRewrite& document, const SettingChanges::Taken& changes) {
    bool changed = false;
    for (const ParamChange& change : changes.slotParams) {
        changed |= SetSlotParam(document.preset->slots[static_cast<std::size_t>(change.slot)],
                                change.target, change.value);
    }
    if (changes.scene && document.sequencer) {
        const SequencerDocument before = *document.sequencer;
        changed |=
            MakeSceneCurrent(*document.sequencer, *changes.scene) && *document.sequencer != before;
    }
    return changed;
}

}  // namespace

void TakeUpSettingChanges(AudioEngine& engine) {
    const SettingChanges::Taken changes = engine.Changes.Take();
    if (changes.Empty()) {
        return;
    }
    // Often the document holds the values already, as when a host sends back those that it
    // restored; then it stays as it is.
    DocumentRewrite document{AsText(engine.DocumentBlob)};
    if (document.HasNewerFormat() || !document.preset || !ApplyChanges(document, changes)) {
        return;
    }
    const std::string rewritten =
        document.Write(document.preset->theme_id, engine.Sequencer.UseSequencer());
    // A scene that the document does not have leaves the live pattern as it is.
    const std::optional<SequencerDocument>& sequencer = document.sequencer;
    if (changes.scene && sequencer && *changes.scene < std::ssize(sequencer->chordPresets)) {
        const int scene = kSceneIndexRange.Clamp(*changes.scene);
        engine.Sequencer.KeepLivePatternRecord(CompileSceneRecord(*sequencer, scene));
    }
    const ByteSpan bytes = AsBytes(rewritten);
    engine.DocumentBlob.assign(bytes.begin(), bytes.end());
}

}  // namespace kuv
