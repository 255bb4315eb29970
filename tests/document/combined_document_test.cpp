/*
 * Builds documents with BuildDocumentJson, reads them through CombinedDocument and compares the
 * outcome with what went in. Covered are the sampler and sequencer sections, the flag that says
 * whether the sequencer is used, a pending sequencer text that is carried along as it stands, and
 * how the kind and the format version are told from the keys.
 */
#include "document/combined_document.h"

#include <gtest/gtest.h>

#include "support/decimal_comma_locale.h"

namespace kuv::test {
namespace {

TEST(CombinedDocument, BothSectionsComeBackAndWritingThemAgainChangesNothing) {
    PresetDocument preset = MakeInitialPreset();
    preset.slots[2].sample_data = Bytes{1, 2, 3};
    preset.theme_id = "dark";
    const SequencerDocument sequencer = MakeDefaultSequencerDocument();
    // False shows that the flag was really stored, since a missing one reads as true.
    const std::string text = BuildDocumentJson(preset, "dark", &sequencer, "{}", false);
    EXPECT_TRUE(text.starts_with("{\n    \"format_version\": 1,\n    \"kuv_sample\": {\n"));

    const CombinedDocument document{text};
    PresetDocument readPreset;
    SequencerDocument readSequencer;
    EXPECT_EQ(document.ReadSamplerSection(readPreset), ReadResult::Ok);
    EXPECT_EQ(document.ReadSequencerSection(readSequencer), ReadResult::Ok);
    EXPECT_EQ(document.ReadUseSequencerFlag(), false);
    EXPECT_EQ(readPreset, preset);
    EXPECT_EQ(readSequencer, sequencer);
    // No pending text is passed this time and the result is the same: with a sequencer at hand the
    // "{}" above has no effect.
    EXPECT_EQ(BuildDocumentJson(readPreset, "dark", &readSequencer, {}, false), text);
    // The argument decides about the theme, not preset.theme_id, which is still "dark".
    EXPECT_EQ(BuildDocumentJson(preset, "", nullptr, {}, true).find("theme_id"), std::string::npos);
}

TEST(CombinedDocument, LeavingTheSamplesOutKeepsEverySetting) {
    PresetDocument preset = MakeInitialPreset();
    preset.slots[4].sample_data = Bytes{7, 8, 9};
    preset.slots[4].sample_length_smpl = 3;
    preset.slots[4].coarse = -7;
    // A value spelled like the key of the samples must not be taken for that key.
    preset.slots[4].display_file_name = "sample_data";
    const std::string text = BuildDocumentJson(preset, "", nullptr, {}, true);

    PresetDocument read;
    ASSERT_EQ(CombinedDocument(text, CombinedDocument::Samples::LeftOut).ReadSamplerSection(read),
              ReadResult::Ok);
    // Only the bytes are gone; the length of 3 and the other settings remain.
    preset.slots[4].sample_data = {};
    EXPECT_EQ(read, preset);
}

TEST(CombinedDocument, ALocaleWithDecimalCommasChangesNeitherTheTextNorTheDocument) {
    PresetDocument preset = MakeInitialPreset();
    preset.master_output_db = -12;
    preset.slots[1].sample_data = Bytes{4, 5, 6};
    preset.slots[1].display_file_name = "Snare 0.5";
    SequencerDocument sequencer = MakeDefaultSequencerDocument();
    sequencer.swingPercent = 61;
    const std::string text = BuildDocumentJson(preset, "", &sequencer, {}, true);

    // The text above was built before this object, so it is the measure for the writing and
    // reading done while the object lives.
    const DecimalCommaLocale locale;
    EXPECT_EQ(BuildDocumentJson(preset, "", &sequencer, {}, true), text);
    const CombinedDocument document{text};
    PresetDocument readPreset;
    SequencerDocument readSequencer;
    EXPECT_EQ(document.ReadSamplerSection(readPreset), ReadResult::Ok);
    EXPECT_EQ(document.ReadSequencerSection(readSequencer), ReadResult::Ok);
    EXPECT_EQ(readPreset, preset);
    EXPECT_EQ(readSequencer, sequencer);
}

TEST(CombinedDocument, ASectionFromANewerVersionSurvivesASaveButABrokenTextIsLeftOut) {
    // The section is compared as text afterwards, so its key order and lack of spaces must
    // survive.
    const std::string newer = R"({"swirl":[1,2],"version":"v15"})";
    EXPECT_EQ(
        CombinedDocument{BuildDocumentJson({}, "", nullptr, newer, true)}.ExtractSequencerSection(),
        newer);
    EXPECT_FALSE(
        CombinedDocument{BuildDocumentJson({}, "", nullptr, "{", true)}.ExtractSequencerSection());
}

TEST(CombinedDocument, APendingTextTooDeepToBeASectionIsLeftOutAndTheDocumentStaysReadable) {
    for (const auto& [depth, kept] : {std::pair{63, true}, {64, false}}) {
        // The object is one level and the arrays are the rest: a depth of 63 has 62 arrays.
        const std::string arrays = std::string(depth - 1, '[') + std::string(depth - 1, ']');
        const std::string pending = R"({"a":)" + arrays + "}";
        const CombinedDocument document{BuildDocumentJson({}, "", nullptr, pending, true)};
        EXPECT_EQ(document.DetectDocumentKind(), DocumentKind::Combined) << "depth " << depth;
        EXPECT_EQ(document.ExtractSequencerSection().has_value(), kept) << "depth " << depth;
    }
}

TEST(CombinedDocument, TheKindDecidesWhatThereIsToRead) {
    struct Case {
        const char* text;
        DocumentKind kind;
        // Empty when the document has no sampler section to read.
        std::optional<ReadResult> sampler;
        std::optional<bool> useSequencer;
        bool isNewer;
    };
    using enum DocumentKind;
    // A missing flag and one that is no boolean both read as true. 4294967297 is 2^32 + 1, which
    // would pass for 1 if cut to 32 bits. The flag alone does not make a document combined, and a
    // plain preset has no flag to report.
    const Case cases[] = {
        {R"({"kuv_steps": {}, "slots": [], "format_version": 2.0})", Combined, {}, true, false},
        {R"({"kuv_sample": 5, "use_sequencer": "no"})", Combined, ReadResult::Invalid, true, false},
        {R"({"kuv_sample": {}, "format_version": 4294967297})", Combined, ReadResult::Ok, true,
         true},
        {R"({"slots": [], "format_version": 2})", PlainPreset, ReadResult::Ok, {}, false},
        {R"({"use_sequencer": true})", Invalid, {}, {}, false},
        {R"({"slots": [)", Invalid, {}, {}, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.text);
        const CombinedDocument document{expected.text};
        PresetDocument preset;
        EXPECT_EQ(document.DetectDocumentKind(), expected.kind);
        EXPECT_EQ(document.ReadSamplerSection(preset), expected.sampler);
        EXPECT_EQ(document.ReadUseSequencerFlag(), expected.useSequencer);
        EXPECT_EQ(document.HasNewerFormat(), expected.isNewer);
    }
}

}  // namespace
}  // namespace kuv::test
