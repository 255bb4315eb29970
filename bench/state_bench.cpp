#include <algorithm>
#include <cmath>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <public.sdk/source/common/memorystream.h>

#include "engine/parameter_ids.h"
#include "host/player.h"
#include "state_document.h"
#include "support/host/plugin_rig.h"

// Restoring the host's state with six samples of 30 seconds, against nlohmann/json reading and
// writing the same text.

namespace kuv::bench {
namespace {

/// Each slot answers its own channel, and all of them sound.
bool EverySlotSounds(host::PluginInstance& instance) {
    host::Player player{instance};
    player.Render(player.BlockFrames());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        player.NoteOn(slot, 60);
        const std::vector<float> left = player.Render(player.BlockFrames()).front().left;
        player.NoteOff(slot, 60);
        player.Render(player.BlockFrames());
        if (std::ranges::none_of(left, [](float sample) { return std::abs(sample) > 0.01F; })) {
            return false;
        }
    }
    return true;
}

/// The processor's `setState` alone, or a host's whole restore, which also shows the state to the
/// controller.
void SetHeavyState(benchmark::State& state, bool alsoController) {
    test::PluginRig rig;
    host::PluginInstance& instance = rig.instance;
    instance.LoadDocument(HeavyText());
    std::string chunk = instance.GetState();
    for (auto _ : state) {
        if (alsoController) {
            instance.SetState(chunk);
        } else {
            Steinberg::MemoryStream stream{chunk.data(),
                                           static_cast<Steinberg::TSize>(chunk.size())};
            instance.Component().setState(&stream);
        }
    }
    if (instance.GetState() != chunk || !EverySlotSounds(instance)) {
        state.SkipWithError("the state was not restored");
    }
}
BENCHMARK_CAPTURE(SetHeavyState, Processor, false)
    ->Name("State/Set")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SetHeavyState, Host, true)->Name("State/Restore")->Unit(benchmark::kMillisecond);

/// A host's save with the editor closed, after automation has changed one slot setting since the
/// last: the stored text takes up the change. Each save has one of its own.
void GetStateAfterAutomation(benchmark::State& state) {
    constexpr auto kLevel = SlotParamId(2, SlotTarget::Level);
    constexpr double kLevels[] = {0.3, 0.6};  // 0..100
    test::PluginRig rig;
    host::PluginInstance& instance = rig.instance;
    instance.LoadDocument(HeavyText());
    host::Player player{instance};
    std::string chunk;
    std::string previous;
    bool eachSaveChanged = true;
    double level = 0.0;
    std::size_t saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eachSaveChanged = eachSaveChanged && (previous.empty() || chunk != previous);
        previous.swap(chunk);
        level = kLevels[saves++ % 2];
        player.SetParameter(kLevel, level);
        player.Render(player.BlockFrames());
        state.ResumeTiming();
        chunk = instance.GetState();
    }
    host::PluginInstance copy{test::BuiltBundle()};
    copy.SetState(chunk);
    if (!eachSaveChanged || std::abs(copy.Controller().getParamNormalized(kLevel) - level) > 1e-9 ||
        chunk.size() < HeavyText().size() * 9 / 10) {
        state.SkipWithError("the save did not take up the change");
    }
}
BENCHMARK(GetStateAfterAutomation)->Name("State/GetAfterAutomation")->Unit(benchmark::kMillisecond);

void ParseHeavyText(benchmark::State& state) {
    std::size_t slots = 0;
    for (auto _ : state) {
        const nlohmann::json json = nlohmann::json::parse(HeavyText());
        slots = json.at("kuv_sample").at("slots").size();
    }
    if (slots != kSlotCount) {
        state.SkipWithError("the text was not read");
    }
}
BENCHMARK(ParseHeavyText)->Name("State/ParseText")->Unit(benchmark::kMillisecond);

void DumpHeavyText(benchmark::State& state) {
    const nlohmann::json json = nlohmann::json::parse(HeavyText());
    std::size_t size = 0;
    for (auto _ : state) {
        size = json.dump().size();
    }
    if (size < HeavyText().size() / 2) {
        state.SkipWithError("the text was not written");
    }
}
BENCHMARK(DumpHeavyText)->Name("State/DumpText")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kuv::bench
