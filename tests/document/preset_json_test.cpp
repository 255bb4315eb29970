/*
 * Tests the preset's way to JSON and back, and on into the packed parameter block for the engine.
 * The first test gives the fields of one slot values other than their defaults, so that a lost
 * field shows; the others feed mistyped, outlying and refused input and compare the whole preset
 * with the expected one.
 */
#include "document/preset_json.h"

#include <gtest/gtest.h>

#include "document/json.h"

namespace kuv::test {
namespace {

PresetDocument Read(std::string_view text) {
    PresetDocument preset;
    EXPECT_EQ(PresetFromJson(Json::parse(text), preset), ReadResult::Ok);
    return preset;
}

TEST(PresetJson, EveryFieldComesBackAndReachesTheEngineBlock) {
    PresetDocument preset;
    preset.preset_name = "ドラム";
    preset.theme_id = "dark";
    preset.master_output_db = -6;
    preset.rec_input_mode = 2;
    preset.rec_input_gain = 40;
    preset.rec_monitor_level = 75;
    SlotPreset& slot = preset.slots[5];
    // The empty braces reset the slot's SlotParamRecord part, so this assignment has to come
    // before the loop that sets the parameters.
    slot = {{}, "id", "path", "folder", "file", "name", Bytes{'f', 'o'}};
    for (const SlotField& field : kSlotFields) {
        // The maximum is used unless it is the default already, then the minimum. A field left at
        // its default would pass even if it were never written or read.
        field.Set(slot, field.Default() == field.range.max ? field.range.min : field.range.max);
    }

    const std::string text = PresetToText(preset);
    EXPECT_EQ(Read(text), preset);
    EXPECT_TRUE(
        text.starts_with("{\n    \"master_output_db\": -6,\n    \"mode\": \"multi\",\n"
                         "    \"preset_name\": \"ドラム\",\n"));
    const Json written = SlotToJson(slot);
    // The count includes the texts and the sample, so a member added to or dropped from the
    // written slot changes it.
    EXPECT_EQ(written.size(), 47u);
    EXPECT_EQ(written["sample_data"], "Zm8=");
    EXPECT_EQ(written["source_folder_id"], "folder");
    EXPECT_EQ(written["output"], "out_5");
    EXPECT_EQ(written["mute"], true);

    const SlotParamTable table = DecodeSlotParamBlock(PackSlotParams(preset));
    EXPECT_EQ(table.masterOutputDb, -6);
    EXPECT_EQ(table.slots[5], static_cast<const SlotParamRecord&>(slot));
}

TEST(PresetJson, MistypedValuesKeepTheirDefaultsAndOnlySomeAreClamped) {
    PresetDocument expected = MakeInitialPreset();
    expected.master_output_db = 12;
    expected.rec_input_mode = 2;
    expected.slots[1].coarse = 12;
    expected.slots[1].sample_gain_db = -12;
    expected.slots[1].channel = 99;
    // Outliers are clamped for coarse (40 to 12), both gains and the input mode, while channel 99
    // stays. A float for an integer, a number for mute, an unmatched name and text outside the
    // Base64 alphabet count as absent. The first slot is no object and keeps all its defaults.
    const PresetDocument preset = Read(R"({"version": "V1", "preset_name": " \t", "saved_by": "x",
        "master_output_db": 20, "rec_input_mode": 7, "rec_input_gain": 5.0,
        "slots": [5, {"coarse": 40, "sample_gain_db": -40, "channel": 99, "mute": 1,
                      "lfo_phase_mode": "TRIG", "output": "out_6", "sample_data": "Zm-8"},
                  {}, {}, {}, {}, {"key": 1}]})");
    EXPECT_EQ(preset, expected);
    // Defaults depend on the slot: index 5 has channel 6 and key 65, and the stored key of 1 does
    // not change the latter.
    EXPECT_EQ(preset.slots[5].channel, 6);
    EXPECT_EQ(preset.slots[5].key, 65);
}

TEST(PresetJson, ARefusedPresetLeavesTheOldOne) {
    PresetDocument preset;
    std::string version;
    EXPECT_EQ(PresetFromJson(Json::array(), preset), ReadResult::Invalid);
    EXPECT_EQ(PresetFromJson(Json::parse(R"({"version": "V2"})"), preset, &version),
              ReadResult::UnsupportedVersion);
    EXPECT_EQ(version, "V2");
    EXPECT_EQ(preset, PresetDocument{});
}

}  // namespace
}  // namespace kuv::test
