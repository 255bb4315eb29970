// A preset file or a host's document text: every question that loading one asks of it, and the
// promise that a preset which was read is written and read back unchanged.

#include "document/combined_document.h"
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
    }
    return 0;
}
