#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "host/editor_window.h"
#include "state_document.h"
#include "support/host/plugin_rig.h"

// The figures of the open editor: the built bundle's, in a window as a host shows it. They need a
// display; scripts/bench gives them one.

namespace kuv::bench {
namespace {

using namespace std::chrono_literals;

/// The editor's timer.
constexpr auto kTick = 33ms;
/// Long enough for the editor to take a restored state in.
constexpr auto kSettle = 1500ms;

/// The bundle with or without the heavy state, and its editor open and up to date.
class OpenEditor {
public:
    explicit OpenEditor(bool heavy) {
        if (heavy) {
            rig.instance.LoadDocument(HeavyText());
        }
        window.Open();
        window.Run(kSettle);
    }
    ~OpenEditor() {
        if (window.IsOpen()) {
            window.Close();
        }
    }
    OpenEditor(const OpenEditor&) = delete;
    OpenEditor& operator=(const OpenEditor&) = delete;

    test::PluginRig rig;
    host::EditorWindow window{rig.instance.Controller()};
};

bool HasDisplay(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return false;
    }
    return true;
}

/// The editor writes its document, which is that of the state.
void GetStateWithEditor(benchmark::State& state) {
    if (!HasDisplay(state)) {
        return;
    }
    OpenEditor editor{true};
    std::size_t size = 0;
    for (auto _ : state) {
        size = editor.rig.instance.GetState().size();
    }
    if (size < HeavyText().size() * 9 / 10) {
        state.SkipWithError("the editor did not write the document");
    }
}
BENCHMARK(GetStateWithEditor)->Name("Editor/GetState")->Unit(benchmark::kMillisecond);

/// The CPU time of a tick's length of a window left alone, for the loaded and the empty editor,
/// and for the window without it: what the host's own loop takes. A redraw would show as
/// milliseconds more than that.
void IdleTick(benchmark::State& state, bool heavy, bool open) {
    if (!HasDisplay(state)) {
        return;
    }
    OpenEditor editor{heavy};
    if (!open) {
        editor.window.Close();
    }
    for (auto _ : state) {
        editor.window.Run(kTick);
    }
}
constexpr int kTicks = 60;
BENCHMARK_CAPTURE(IdleTick, Loaded, true, true)->Name("Editor/IdleTick/Loaded")->Iterations(kTicks);
BENCHMARK_CAPTURE(IdleTick, Empty, false, true)->Name("Editor/IdleTick/Empty")->Iterations(kTicks);
BENCHMARK_CAPTURE(IdleTick, Closed, false, false)
    ->Name("Editor/IdleTick/Closed")
    ->Iterations(kTicks);

std::uint64_t HeldBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// The memory that the heavy samples add to an open editor and its plug-in, as a share of their
/// WAV bytes. Its time means nothing.
void MemoryWithEditor(benchmark::State& state) {
    if (!HasDisplay(state)) {
        return;
    }
    std::optional<std::int64_t> added;
    for (auto _ : state) {
        const std::uint64_t before = HeldBytes();
        std::int64_t empty = 0;
        {
            OpenEditor editor{false};
            empty = static_cast<std::int64_t>(HeldBytes() - before);
        }
        OpenEditor editor{true};
        added = static_cast<std::int64_t>(HeldBytes() - before) - empty;
    }
    state.counters["ratio"] = static_cast<double>(*added) / static_cast<double>(HeavyWavBytes());
}
BENCHMARK(MemoryWithEditor)->Name("Editor/Memory")->Iterations(1)->Unit(benchmark::kMillisecond);

/// Drags the selected slot's LEVEL knob, at the window's first zoom of 110 %, up and down.
void TurnLevelKnob(host::EditorWindow& window, int turns) {
    constexpr int kKnobX = 1076;
    constexpr int kKnobY = 325;
    constexpr int kDragPixels = 12;
    for (int turn = 0; turn < turns; ++turn) {
        window.Press(kKnobX, kKnobY);
        window.Move(kKnobX, kKnobY + (turn % 2 == 0 ? -kDragPixels : kDragPixels));
        window.Release(kKnobX, kKnobY);
        window.Run(1ms);
    }
    window.Run(kSettle);
}

/// The same share after 1000 edits, each a turn of a knob: the undo history keeps its limits, so
/// the memory stays where it was.
void MemoryAfterEdits(benchmark::State& state) {
    if (!HasDisplay(state)) {
        return;
    }
    constexpr int kEdits = 1000;
    std::optional<std::int64_t> added;
    bool edited = false;
    for (auto _ : state) {
        const std::uint64_t before = HeldBytes();
        std::int64_t empty = 0;
        {
            OpenEditor editor{false};
            empty = static_cast<std::int64_t>(HeldBytes() - before);
        }
        OpenEditor editor{true};
        const std::string untouched = editor.rig.instance.GetState();
        TurnLevelKnob(editor.window, kEdits);
        edited = editor.rig.instance.GetState() != untouched;
        added = static_cast<std::int64_t>(HeldBytes() - before) - empty;
    }
    if (!edited) {
        state.SkipWithError("the knob turns did not reach the document");
        return;
    }
    state.counters["ratio"] = static_cast<double>(*added) / static_cast<double>(HeavyWavBytes());
}
BENCHMARK(MemoryAfterEdits)
    ->Name("Editor/MemoryAfterEdits")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kuv::bench
