// A preset file or a host's document text: every question that loading one asks of it, the
// promise that a preset which was read is written and read back unchanged, and that reading it
// without its samples misses nothing else. A track without an id, or with an empty one, gets a new
// one each time it is read; such ids are compared as one.

#include "document/combined_document.h"
#include "document/document_rewrite.h"
#include "document/json.h"
#include "document/preset_json.h"
#include "fuzz_input.h"

namespace kuv::fuzz {
namespace {

void CheckRoundTrip(const PresetDocument& preset) {
    const auto reread = ParseJsonObject(PresetToText(preset));
    Require(reread.has_value(), "a written preset is a JSON object");
    PresetDocument again = MakeInitialPreset();
    Require(PresetFromJson(*reread, again) == ReadResult::Ok, "a written preset can be read");
    Require(again == preset, "a preset reads back as it was written");
}

/// Puts one stand-in for the track ids that `document` did not read from the text: those that a
/// second reading of the same text, `again`, does not share, and the empty ones.
void MarkMadeUpIds(SequencerDocument& document, const SequencerDocument& again) {
    for (std::size_t track = 0; track < document.tracks.size(); ++track) {
        std::string& id = document.tracks[track].id;
        if (id.empty() || track >= again.tracks.size() || id != again.tracks[track].id) {
            id = "made up";
        }
    }
}

/// What a save writes without decoding the samples, and what the parameters show of them.
void CheckSamplesLeftAside(std::string_view text, const CombinedDocument& document,
                           PresetDocument preset) {
    SequencerDocument sequencer;
    const bool readable = document.ReadSequencerSection(sequencer) == ReadResult::Ok;
    DocumentRewrite rewrite{text};
    Require(rewrite.preset.has_value(), "a rewrite reads the sampler section");
    Require(rewrite.sequencer.has_value() == readable, "a rewrite reads the sequencer section");
    if (readable) {
        SequencerDocument again;
        (void)document.ReadSequencerSection(again);
        MarkMadeUpIds(sequencer, again);
        MarkMadeUpIds(*rewrite.sequencer, *DocumentRewrite{text}.sequencer);
    }
    const std::string whole =
        BuildDocumentJson(preset, preset.theme_id, readable ? &sequencer : nullptr,
                          readable ? std::nullopt : document.ExtractSequencerSection(), true);
    Require(rewrite.Write(rewrite.preset->theme_id, true) == whole,
            "a rewrite writes what a reading of the whole text writes");

    PresetDocument settings;
    Require(CombinedDocument{text, CombinedDocument::Samples::LeftOut}.ReadSamplerSection(
                settings) == ReadResult::Ok,
            "the settings are read without the samples");
    for (SlotPreset& slot : preset.slots) {
        slot.sample_data = {};
    }
    Require(settings == preset, "the settings without the samples are the same");
}

}  // namespace
}  // namespace kuv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuv;
    const CombinedDocument document{fuzz::InputText(data, size)};
    if (document.DetectDocumentKind() == DocumentKind::Invalid) {
        return 0;
    }
    (void)document.HasNewerFormat();
    (void)document.ReadUseSequencerFlag();
    (void)document.ExtractSequencerSection();
    SequencerDocument sequencer;
    (void)document.ReadSequencerSection(sequencer);
    PresetDocument preset = MakeInitialPreset();
    if (document.ReadSamplerSection(preset) == ReadResult::Ok) {
        fuzz::CheckRoundTrip(preset);
        fuzz::CheckSamplesLeftAside(fuzz::InputText(data, size), document, preset);
    }
    return 0;
}
