/*
 * Compares two ways of changing a document. DocumentRewrite works from the given text and leaves
 * samples undecoded where they are already in the encoder's form; the other way decodes everything
 * through CombinedDocument and builds the text anew with BuildDocumentJson. Both must give the
 * same characters for ordinary, odd and unreadable texts alike, so the second way serves as the
 * measure for the first.
 */
#include "document/document_rewrite.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "document/base64.h"
#include "document/combined_document.h"
#include "document/json.h"
#include "document/preset_json.h"

namespace kuv::test {
namespace {

using Change = std::function<void(PresetDocument&)>;

/// Slots 0, 1 and 3 hold samples whose lengths leave none, one and two bytes over the groups of
/// three that base64 writes; slot 3's bytes are all ones, which it writes as "/".
PresetDocument SongWithSamples() {
    PresetDocument preset = MakeInitialPreset();
    const auto bytes = [](std::size_t size, std::uint8_t first) {
        Bytes sample(size);
        for (std::size_t index = 0; index < size; ++index) {
            // The step of 37 is odd, so the values run through all 256 before they repeat.
            sample[index] = static_cast<std::uint8_t>(first + 37 * index);
        }
        return sample;
    };
    preset.slots[0].sample_data = bytes(300, 1);
    preset.slots[1].sample_data = bytes(301, 2);
    preset.slots[3].sample_data = Bytes(200, 0xFF);
    // The key's name and a piece of JSON stand here as plain values, which must not be taken for a
    // sample.
    preset.slots[3].sample_id = "sample_data";
    preset.slots[3].display_file_name = R"({"sample_data": "QUJD"})";
    return preset;
}

std::string SongText() {
    const SequencerDocument sequencer = MakeDefaultSequencerDocument();
    return BuildDocumentJson(SongWithSamples(), "dark", &sequencer, std::nullopt, true);
}

/// What reading the whole text, samples and all, and writing it again gives.
std::string WrittenFromTheWholeText(std::string_view text, const Change& change) {
    const CombinedDocument document{text};
    PresetDocument preset;
    if (document.ReadSamplerSection(preset) != ReadResult::Ok) {
        // Rewritten gives the same empty text when there is no preset, so a refusal by both counts
        // as agreement.
        return "";
    }
    change(preset);
    SequencerDocument sequencer;
    const bool readable = document.ReadSequencerSection(sequencer) == ReadResult::Ok;
    // A section that cannot be read is passed on as text, so that it is kept.
    return BuildDocumentJson(preset, preset.theme_id, readable ? &sequencer : nullptr,
                             readable ? std::nullopt : document.ExtractSequencerSection(), true);
}

std::string Rewritten(std::string_view text, const Change& change) {
    DocumentRewrite rewrite{text};
    if (!rewrite.preset) {
        return "";
    }
    change(*rewrite.preset);
    return rewrite.Write(rewrite.preset->theme_id, true);
}

std::string Replaced(std::string text, std::string_view what, std::string_view by) {
    const std::size_t at = text.find(what);
    // An empty result makes the test stop at a case whose text lacks the part to be replaced.
    return at == std::string::npos ? "" : text.replace(at, what.size(), by);
}

std::string WithSampleText(int slot, std::string_view sample) {
    Json root = *ParseJson(SongText());
    // The sample is set as text, past the encoder, so it can hold what Base64Encode never writes.
    root["kuv_sample"]["slots"][slot]["sample_data"] = sample;
    return JsonToText(root, kDocumentIndent);
}

TEST(DocumentRewrite, WritesWhatReadingTheWholeTextAndWritingItAgainWrites) {
    const Change nothing = [](PresetDocument&) {};
    // Touches a slot with a sample and one without, but leaves the samples themselves alone.
    const Change settings = [](PresetDocument& preset) {
        preset.slots[1].output_level = 77;
        preset.slots[4].coarse = -3;
        preset.preset_name = "Changed";
    };
    // One sample is replaced and one is put where there was none.
    const Change takes = [](PresetDocument& preset) {
        preset.slots[0].sample_data = Bytes{9, 8, 7, 6};
        preset.slots[2].sample_data = Bytes{5};
        preset.slots[2].sample_id = "take";
    };
    const std::string song = SongText();
    const std::string firstSample = Base64Encode(SongWithSamples().slots[0].sample_data);
    const struct {
        const char* name;
        std::string text;
        // Refers to one of the functions above, which must outlive the table.
        const Change& change;
    } cases[] = {
        {"as written", song, nothing},
        {"with changed settings", song, settings},
        {"with samples set", song, takes},
        {"a plain preset", PresetToText(SongWithSamples()), settings},
        {"a sequencer section that this version cannot read",
         BuildDocumentJson(SongWithSamples(), "", nullptr, R"({"swirl":[1,2],"version":"v15"})",
                           false),
         settings},
        {"an escaped solidus", Replaced(song, "////", R"(\/\/\/\/)"), settings},
        {"a line break, which base64 skips",
         Replaced(song, firstSample, firstSample.substr(0, 8) + R"(\n)" + firstSample.substr(8)),
         settings},
        {"spare bits", WithSampleText(1, "Zh=="), settings},
        {"no base64", WithSampleText(1, "@@@@"), settings},
        {"a key met twice",
         R"({"kuv_sample": {"slots": [{"sample_data": "QUJD", "sample_data": "WFla"},
            {"sample_data": "QUJD"}], "slots": [{"sample_data": "WFla"}, {}]}, "kuv_steps": {}})",
         settings},
        {"no document", R"({"kuv_sample": {"slots": [{"sample_data": "QUJD"}]})", settings},
    };
    for (const auto& [name, text, change] : cases) {
        ASSERT_FALSE(text.empty()) << name;
        // Compared inside EXPECT_TRUE, so a failure prints the case's name and not both long
        // texts.
        EXPECT_TRUE(Rewritten(text, change) == WrittenFromTheWholeText(text, change)) << name;
    }
}

TEST(DocumentRewrite, OnlyASampleNotWrittenAsBase64WritesItIsDecoded) {
    // "Zh==" decodes to the single byte 'f', but that byte is encoded as "Zg==", so the text
    // cannot be carried over as it is.
    const DocumentRewrite rewrite{WithSampleText(1, "Zh==")};
    ASSERT_TRUE(rewrite.preset);
    // Slots 0 and 3 do hold samples in the text; empty data here shows that they were not decoded.
    EXPECT_TRUE(std::ranges::all_of(std::array{0, 3}, [&](int slot) {
        return rewrite.preset->slots[slot].sample_data.empty();
    }));
    EXPECT_EQ(rewrite.preset->slots[1].sample_data.size(), 1u);
}

}  // namespace
}  // namespace kuv::test
