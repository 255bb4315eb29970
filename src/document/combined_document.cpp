/*
 * Parses a stored text once into a JSON tree and answers questions about it by looking up sections
 * in that tree. The kind of document decides where the sampler settings are: in a section of their
 * own, or in the root itself for a plain preset. `BuildDocumentJson` goes the other way and puts
 * the sections together into one text.
 */
#include "document/combined_document.h"

#include <utility>

#include "document/document_keys.h"
#include "document/json.h"
#include "document/preset_json.h"
#include "document/sample_text_spans.h"
#include "document/sequencer_reader.h"
#include "document/sequencer_writer.h"

namespace kuv {
namespace {

constexpr int kFormatVersion = 1;

constexpr std::string_view kFormatVersionKey = "format_version";
constexpr std::string_view kUseSequencerKey = "use_sequencer";
// A section lies one level down, and the whole document must stay within the depth of a JSON text.
constexpr int kSectionDepth = 1;

Json ParseDocument(std::string_view text, CombinedDocument::Samples samples) {
    if (samples == CombinedDocument::Samples::Read) {
        // A text that gives no object becomes a JSON null, so that `root_` still points to a
        // value.
        return ParseJsonObject(text).value_or(nullptr);
    }
    // The parser would still read every character of the samples that it leaves out; most of
    // them can be taken out of the text much faster first.
    return ParseJsonObject(TakeOutSamples(text).text, kSampleDataKey).value_or(nullptr);
}

}  // namespace

CombinedDocument::CombinedDocument(std::string_view text, Samples samples)
    : root_{std::make_shared<const Json>(ParseDocument(text, samples))} {}

// The sections are looked for first, so an object that has both a section and "slots" at its top
// is a combined document.
DocumentKind CombinedDocument::DetectDocumentKind() const {
    if (FindMember(*root_, kSamplerKey) || FindMember(*root_, kSequencerKey)) {
        return DocumentKind::Combined;
    }
    return FindMember(*root_, kSlotsKey) ? DocumentKind::PlainPreset : DocumentKind::Invalid;
}

bool CombinedDocument::HasNewerFormat() const {
    return DetectDocumentKind() == DocumentKind::Combined &&
           HasVersionAbove(*root_, kFormatVersionKey, kFormatVersion);
}

std::optional<bool> CombinedDocument::ReadUseSequencerFlag() const {
    if (DetectDocumentKind() != DocumentKind::Combined) {
        // `RestoreSamplerState` takes this as a reason to leave the engine's flag as it is.
        return std::nullopt;
    }
    return FindBool(*root_, kUseSequencerKey).value_or(true);
}

std::optional<ReadResult> CombinedDocument::ReadSamplerSection(PresetDocument& preset) const {
    const bool isPlain = DetectDocumentKind() == DocumentKind::PlainPreset;
    const Json* section = isPlain ? root_.get() : FindMember(*root_, kSamplerKey);
    return section ? std::optional{PresetFromJson(*section, preset)} : std::nullopt;
}

std::optional<ReadResult> CombinedDocument::ReadSequencerSection(
    SequencerDocument& sequencer) const {
    const Json* section = FindMember(*root_, kSequencerKey);
    return section ? std::optional{SequencerDocumentFromJson(*section, sequencer)} : std::nullopt;
}

std::optional<std::string> CombinedDocument::ExtractSequencerSection() const {
    const Json* section = FindMember(*root_, kSequencerKey);
    // Written straight from the tree, not through a `SequencerDocument`, so that members this
    // version does not know are kept.
    return section ? std::optional{JsonToText(*section)} : std::nullopt;
}

std::string BuildDocumentJson(const PresetDocument& preset, std::string_view themeId,
                              const SequencerDocument* sequencer,
                              const std::optional<std::string>& pendingSequencerText,
                              bool useSequencer) {
    // A copy, so that the caller's preset keeps its own theme.
    PresetDocument themed = preset;
    themed.theme_id = themeId;

    Json root;
    root[kFormatVersionKey] = kFormatVersion;
    root[kUseSequencerKey] = useSequencer;
    root[kSamplerKey] = PresetToJson(themed);
    // A readable document wins over pending text. Pending text that does not parse, or that would
    // be too deep once it is nested under the root, adds no section.
    if (sequencer) {
        root[kSequencerKey] = SequencerDocumentToJson(*sequencer);
    } else if (std::optional<Json> pending =
                   ParseJson(pendingSequencerText.value_or(""), kMaxJsonDepth - kSectionDepth)) {
        root[kSequencerKey] = std::move(*pending);
    }
    return JsonToText(root, kDocumentIndent);
}

}  // namespace kuv
