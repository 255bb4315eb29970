#include "document/played_settings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "document/compile.h"
#include "document/document_rewrite.h"
#include "document/slot_sample.h"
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
    if (document.sequencer) {
        SequencerDocument& sequencer = *document.sequencer;
        const SequencerDocument before = sequencer;
        if (changes.scene) {
            MakeSceneCurrent(sequencer, *changes.scene);
        }
        for (int track = 0; track < std::ssize(changes.trackPatterns); ++track) {
            if (const auto pattern = changes.trackPatterns[static_cast<std::size_t>(track)]) {
                MakeTrackPatternCurrent(sequencer, track, *pattern);
            }
        }
        changed |= sequencer != before;
    }
    return changed;
}

/// What the launches among the changes left playing, which becomes the live pattern that the state
/// saves; nothing when they launched nothing that the document has.
std::optional<PatternRecord> LaunchedRecord(const SequencerDocument& sequencer,
                                            const SettingChanges::Taken& changes) {
    // A scene's record takes in the track patterns launched after it, which the scene now names.
    if (changes.scene && *changes.scene < std::ssize(sequencer.chordPresets)) {
        return CompileSceneRecord(sequencer, kSceneIndexRange.Clamp(*changes.scene));
    }
    if (std::ranges::any_of(changes.trackPatterns, &std::optional<int>::has_value)) {
        return CompileLiveRecord(sequencer);
    }
    return std::nullopt;
}

/// Nothing is rewritten from a newer version, nor without a sampler section that this one reads.
bool CanRewrite(const DocumentRewrite& document) {
    return !document.HasNewerFormat() && document.preset;
}

/// The stored document becomes the rewritten one.
void StoreRewrite(AudioEngine& engine, const DocumentRewrite& document) {
    const std::string rewritten =
        document.Write(document.preset->theme_id, engine.Sequencer.UseSequencer());
    const ByteSpan bytes = AsBytes(rewritten);
    engine.DocumentBlob.assign(bytes.begin(), bytes.end());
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
    if (!CanRewrite(document) || !ApplyChanges(document, changes)) {
        return;
    }
    if (const auto record =
            document.sequencer ? LaunchedRecord(*document.sequencer, changes) : std::nullopt) {
        engine.Sequencer.KeepLivePatternRecord(*record);
    }
    StoreRewrite(engine, document);
}

void PutTakeInStoredDocument(AudioEngine& engine, int slot, Bytes wav, int frames,
                             const std::string& fileName, bool onDisk) {
    if (!IsSlot(slot)) {
        return;
    }
    // The engine gets every slot's settings from this text, which must therefore hold what
    // automation and learned controllers changed. One that comes meanwhile is recent enough for
    // the engine to keep over the settings that it gets, and is taken up by the next save.
    TakeUpSettingChanges(engine);
    // Only the take's own sample is encoded; the others go back as the text they were.
    DocumentRewrite document{AsText(engine.DocumentBlob)};
    if (!CanRewrite(document)) {
        return;
    }
    PresetDocument& preset = *document.preset;
    PutTakeInSlot(preset.slots[static_cast<std::size_t>(slot)], std::move(wav), frames, fileName,
                  onDisk);
    StoreRewrite(engine, document);
    engine.Sampler.SetSlotParams(PackSlotParams(preset));
}

}  // namespace kuv
