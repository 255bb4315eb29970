/*
 * Tests the scan that locates each slot's sample inside the raw JSON text, and the step that takes
 * those samples out before parsing. The parser is the yardstick: the scan must pick the same
 * member as it would, down to repeated and escaped keys, and must find nothing in a text that is
 * not JSON. Spans are positions in the original text, so they are read with the same text that was
 * scanned.
 */
#include "document/sample_text_spans.h"

#include <gtest/gtest.h>

#include "document/json.h"

namespace kuv::test {
namespace {

/// Each slot's sample as the scan finds it; "-" for none.
std::vector<std::string> SamplesFound(std::string_view text) {
    std::vector<std::string> found;
    for (const std::optional<TextSpan>& span : FindSampleTexts(text)) {
        // An empty sample is a span of no length and gives an empty string, which differs from the
        // "-" of a slot without a sample. The span holds the raw text, with its escapes undecoded.
        found.push_back(span ? std::string{span->In(text)} : "-");
    }
    return found;
}

TEST(SampleTextSpans, TheSamplesAreThoseThatTheParserKeepsInTheSamplerSection) {
    using Samples = std::vector<std::string>;
    // Builds the expected list when only the first one or two slots have a sample.
    const auto firstSlots = [](std::string first, std::string second = "-") {
        Samples samples(kSlotCount, "-");
        samples[0] = std::move(first);
        samples[1] = std::move(second);
        return samples;
    };
    const Samples none(kSlotCount, "-");
    // A sample counts only as a direct member of an object in the slots array, either under
    // kuv_sample or at the top level of a plain preset. A later duplicate key replaces the earlier
    // one even if it holds null or a number, so the sample found before it must be forgotten
    // again.
    const std::pair<std::string_view, Samples> cases[] = {
        {R"({"kuv_sample": {"slots": [{"sample_data": "QUJD"}, {}, {"sample_data": ""}]}})",
         {"QUJD", "-", "", "-", "-", "-"}},
        // Strings that hold what looks like a member, a brace or a quote.
        {R"({"kuv_sample": {"name": "{\"slots\": [{\"sample_data\": \"WFla\"", "slots": [
            {"display_file_name": "\"sample_data\": \"WFla\"} [\\", "sample_data": "QUJD"},
            {"sample_path": "C:\\", "sample_data": "WF\"la\\"}]}})",
         firstSlots("QUJD", R"(WF\"la\\)")},
        // The last of a key counts, whatever it holds.
        {R"({"kuv_sample": {"slots": [{"sample_data": "QUJD", "sample_data": "WFla"}]}})",
         firstSlots("WFla")},
        {R"({"kuv_sample": {"slots": [{"sample_data": "QUJD", "sample_data": null}]}})", none},
        {R"({"kuv_sample": {"slots": [{"sample_data": "QUJD"}]}, "kuv_sample": {}})", none},
        {R"({"kuv_sample": {"slots": [{"sample_data": "QUJD"}], "slots": 5}})", none},
        // A key is read with its escapes.
        {R"({"kuv\u005fsample": {"slots": [{"sample\u005Fdata": "QUJD"}]}})", firstSlots("QUJD")},
        // A plain preset, and the top level's slots of a combined document, which none reads.
        {R"({"slots": [{"sample_data": "QUJD"}]})", firstSlots("QUJD")},
        {R"({"slots": [{"sample_data": "QUJD"}], "kuv_steps": {}})", none},
        // Nowhere else.
        {R"({"kuv_sample": {"sample_data": "QUJD", "slots": {"0": {"sample_data": "QUJD"}}}})",
         none},
        {R"({"kuv_steps": {"slots": [{"sample_data": "QUJD"}]}})", none},
        {R"({"kuv_sample": {"slots": [[{"sample_data": "QUJD"}], {"x": {"sample_data": "A"}}]}})",
         none},
        {R"([{"slots": [{"sample_data": "QUJD"}]}])", none},
        // Not laid out as JSON.
        {R"({"slots": [{"sample_data": "QUJD"}])", none},
        {R"({"slots": [{"sample_data": "QUJD"}]}})", none},
        {R"({"slots": [{"sample_data": "QUJD}]})", none},
    };
    for (const auto& [text, samples] : cases) {
        EXPECT_EQ(SamplesFound(text), samples) << text;
    }
}

TEST(SampleTextSpans, ASeventhSlotIsNoneOfTheSix) {
    std::string text = R"({"slots": [)";
    // The bound is inclusive on purpose: it writes kSlotCount + 1 slots, numbered by the last
    // character of their sample, and the extra one must not push out or overwrite another.
    for (int slot = 0; slot <= kSlotCount; ++slot) {
        text += R"({"sample_data": "QUJ)" + std::to_string(slot) + R"("},)";
    }
    // Replaces the comma after the last slot, since a trailing comma would make the text invalid.
    text.back() = ']';
    text += '}';
    const std::vector<std::string> found = SamplesFound(text);
    EXPECT_EQ(found.front(), "QUJ0");
    EXPECT_EQ(found.back(), "QUJ5");
}

TEST(SampleTextSpans, TakingOutTheCanonicalSamplesLeavesWhatTheParserReadsOfTheRest) {
    constexpr std::string_view kText =
        R"({"kuv_sample": {"slots": [{"sample_data": "QUJD", "n": 1}, {"sample_data": "QU\/D"},
           {"sample_data": "QUI"}, {"sample_data": "QUI="}]}, "kuv_steps": {"a": ["QUJD"]}})";
    // Only canonical Base64 is taken out. The second sample contains an escape and the third lacks
    // its padding, so both stay for the parser; the QUJD under kuv_steps is no sample and stays
    // too.
    const SamplelessText sampleless = TakeOutSamples(kText);
    std::optional<Json> expected = ParseJson(kText);
    ASSERT_TRUE(expected);
    (*expected)["kuv_sample"]["slots"][0]["sample_data"] = "";
    (*expected)["kuv_sample"]["slots"][3]["sample_data"] = "";
    // The samples taken out leave empty strings behind, so the members still exist and the slots
    // keep their order.
    EXPECT_EQ(ParseJson(sampleless.text), expected);
    // The removed spans refer to the text before the removal; used on the shortened text they
    // would point at the wrong place.
    EXPECT_EQ(sampleless.removed[0]->In(kText), "QUJD");
    EXPECT_EQ(sampleless.removed[3]->In(kText), "QUI=");
    EXPECT_FALSE(sampleless.removed[1] || sampleless.removed[2]);

    // A broken text stays broken.
    for (const std::string_view broken : {R"({"slots": [{"sample_data": "QUJD"}], "x": tru})",
                                          R"({"slots": [{"sample_data": "QUJD"})"}) {
        // Taking the samples out must not hide a fault elsewhere, or a damaged document would be
        // accepted.
        EXPECT_FALSE(ParseJson(TakeOutSamples(broken).text)) << broken;
    }
}

}  // namespace
}  // namespace kuv::test
