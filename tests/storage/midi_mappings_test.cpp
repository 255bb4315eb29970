/*
 * Checks how the controller table travels between midi_mappings.json and the engine. Tests either
 * write JSON by hand and load it, or save a table and look at the text. The last one passes a
 * saved table on through EngineHooks.
 */
#include "storage/midi_mappings.h"

#include <gmock/gmock.h>

#include "document/json.h"
#include "engine/engine_hooks.h"
#include "support/private_storage.h"

namespace kuv::test {
namespace {

TEST(MidiMappings, OnlyIntegersFrom1To127AreControllers) {
    const PrivateStorage storage;
    storage.Write("midi_mappings.json", R"({
        "coarse": 74, "env_attack": 128, "env_release": -5, "filter_gain": 74.0,
        "filter_hpf": "74", "filter_lpf": true, "scene_4": 127, "solo": 74, "other": 3})");
    MidiMappingTable expected{};
    // Targets go by index: coarse is 0, scene_4 is 21 and solo is 26. The rest stay 0, as 128 and
    // -5 are out of range and 74.0, "74" and true are no integers.
    expected[0] = expected[26] = 74;
    expected[21] = 127;
    EXPECT_EQ(LoadMidiMappings(), expected);

    storage.Write("midi_mappings.json", "[74]");
    EXPECT_EQ(LoadMidiMappings(), MidiMappingTable{});
}

TEST(MidiMappings, TheFileNamesEveryTarget) {
    const PrivateStorage storage;
    const MidiMappingTable table{1, 2, 3};
    ASSERT_TRUE(SaveMidiMappings(table));

    const std::string text = storage.Read("midi_mappings.json");
    EXPECT_THAT(text, testing::StartsWith("{\n  \"coarse\": 1,\n  \"env_attack\": 2,\n"));
    EXPECT_THAT(text, testing::EndsWith("  \"scene_8\": 0,\n  \"solo\": 0\n}"));
    EXPECT_EQ(ParseJson(text)->size(), 27u);
    EXPECT_EQ(LoadMidiMappings(), table);
}

TEST(MidiMappings, ReachTheEngineThroughItsHook) {
    const PrivateStorage storage;
    const MidiMappingTable table{0, 21};
    SaveMidiMappings(table);

    std::vector<std::uint32_t> received;
    EngineHooks hooks;
    hooks.engine = &received;
    // Without hooks, or with hooks that lack the function, the call must do nothing.
    ApplyMidiMappings(nullptr);
    ApplyMidiMappings(&hooks);
    hooks.setMidiMappings = [](void* engine, const std::uint32_t* values, std::int32_t count) {
        static_cast<decltype(received)*>(engine)->assign(values, values + count);
    };
    ApplyMidiMappings(&hooks);
    EXPECT_THAT(received, testing::ElementsAreArray(table));
}

}  // namespace
}  // namespace kuv::test
