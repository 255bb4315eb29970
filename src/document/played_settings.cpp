#include "document/played_settings.h"

#include <optional>
#include <string>

#include "document/combined_document.h"
#include "document/compile.h"
#include "engine/audio_engine.h"

namespace kuv {
namespace {

/// The two sections as far as they can be read.
struct Sections {
    std::optional<PresetDocument> preset;
    std::optional<SequencerDocument> sequencer;
};

Sections ReadSections(const CombinedDocument& document) {
    Sections sections;
    if (PresetDocument preset; document.ReadSamplerSection(preset) == ReadResult::Ok) {
        sections.preset = std::move(preset);
    }
    if (SequencerDocument sequencer; document.ReadSequencerSection(sequencer) == ReadResult::Ok) {
        sections.sequencer = std::move(sequencer);
    }
    return sections;
}

/// True when that changed a section.
bool ApplyChanges(Sections& sections, const SettingChanges::Taken& changes) {
    bool changed = false;
    for (const ParamChange& change : changes.slotParams) {
        changed |= SetSlotParam(sections.preset->slots[static_cast<std::size_t>(change.slot)],
                                change.target, change.value);
    }
    if (changes.scene && sections.sequencer) {
        const SequencerDocument before = *sections.sequencer;
        changed |=
            MakeSceneCurrent(*sections.sequencer, *changes.scene) && *sections.sequencer != before;
    }
    return changed;
}

}  // namespace

void TakeUpSettingChanges(AudioEngine& engine) {
    const SettingChanges::Taken changes = engine.Changes.Take();
    if (changes.Empty()) {
        return;
    }
    const std::string_view text = AsText(engine.DocumentBlob);
    {
        // Often the document holds the values already, as when a host sends back those that it
        // restored: that is found without reading the samples.
        const CombinedDocument settings{text, CombinedDocument::Samples::LeftOut};
        Sections read = ReadSections(settings);
        if (settings.HasNewerFormat() || !read.preset || !ApplyChanges(read, changes)) {
            return;
        }
    }
    const CombinedDocument document{text};
    Sections sections = ReadSections(document);
    if (!sections.preset) {
        return;
    }
    ApplyChanges(sections, changes);
    const SequencerDocument* sequencer = sections.sequencer ? &*sections.sequencer : nullptr;
    // A sequencer section that this version cannot read is written back as it came.
    const std::string rewritten =
        BuildDocumentJson(*sections.preset, sections.preset->theme_id, sequencer,
                          sequencer ? std::nullopt : document.ExtractSequencerSection(),
                          engine.Sequencer.UseSequencer());
    // A scene that the document does not have leaves the live pattern as it is.
    if (changes.scene && sequencer && *changes.scene < std::ssize(sequencer->chordPresets)) {
        const int scene = kSceneIndexRange.Clamp(*changes.scene);
        engine.Sequencer.KeepLivePatternRecord(CompileSceneRecord(*sequencer, scene));
    }
    engine.DocumentBlob.assign(rewritten.begin(), rewritten.end());
}

}  // namespace kuv
