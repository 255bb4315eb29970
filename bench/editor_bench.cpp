#include <benchmark/benchmark.h>

// The figures that need the editor, which is not there yet. Each is registered, so that the table
// shows it as waiting, and says what it is to measure once the editor exists:
// - Editor/GetState: `getState` of the heavy document while the editor is open, which writes the
//   editor's document; its yardstick is State/DumpText, one nlohmann dump of that document.
// - Editor/IdleTick/Loaded against Editor/IdleTick/Empty: the tick of an editor that nothing
//   changes, with the six heavy samples and without. It is also to count its redraws, which must
//   stay at none.
// - Editor/Memory: the bytes that the process holds with the heavy samples and the editor open,
//   less those with empty slots, at most eight times the samples' WAV bytes; and again after 1000
//   knob edits, which must not have added to them.

namespace kuv::bench {
namespace {

void WaitsForTheEditor(benchmark::State& state) {
    state.SkipWithError("waits for the editor");
    for (auto _ : state) {
    }
}
BENCHMARK(WaitsForTheEditor)->Name("Editor/GetState");
BENCHMARK(WaitsForTheEditor)->Name("Editor/IdleTick/Loaded");
BENCHMARK(WaitsForTheEditor)->Name("Editor/IdleTick/Empty");
BENCHMARK(WaitsForTheEditor)->Name("Editor/Memory");

}  // namespace
}  // namespace kuv::bench
