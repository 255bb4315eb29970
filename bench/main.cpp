#include <array>

#include "figures.h"

namespace kuv::bench {
namespace {

/// What each load may cost, as a ratio to its yardstick.
constexpr std::array kFigures = {
    Figure{"36 voices, filters off", "Voices/FiltersOff", "Yardstick/Linear", 0.6},
    Figure{"36 voices with high-pass, drive and low-pass", "Voices/Filtered",
           "Yardstick/FourthOrderBothFilters", 1.0},
    Figure{"the same with per-voice pitch LFO and loop crossfade",
           "Voices/FilteredPitchLfoCrossfade", "Voices/Filtered", 2.0},
    Figure{"the same with per-voice cutoff LFO and loop crossfade",
           "Voices/FilteredCutoffLfoCrossfade", "Voices/Filtered", 2.0},
    // No dearer, within the few per cent by which two runs of the same work differ.
    Figure{"filter tails decaying into silence", "Voices/FilterTails", "Voices/Filtered", 1.05},
    Figure{"no voices, six tracks running", "Sequencer/SixTracksNoVoices", "Voices/FiltersOff",
           0.1},
    Figure{"setState with six 30-second samples", "State/Set", "State/ParseText", 2.5},
    Figure{"  and the controller's setComponentState, as a host does", "State/Restore",
           "State/ParseText", 2.5},
    Figure{"getState of it with the editor open", "Editor/GetState", "State/DumpText", 2.5},
    Figure{"  and with it closed, after an automated change", "State/GetAfterAutomation",
           "Editor/GetState", 1.2},
    Figure{"a knob step with those samples loaded", "KnobStep/Loaded", "KnobStep/Empty", 1.5},
    // No work that grows with the samples, within the noise of a run.
    Figure{"an idle editor's tick with those samples loaded", "Editor/IdleTick/Loaded",
           "Editor/IdleTick/Empty", 1.1},
    Figure{"memory of those samples with the editor open, per WAV byte", "Editor/Memory", "", 8.0},
    Figure{"  and after 1000 edits", "Editor/MemoryAfterEdits", "", 8.0},
};

}  // namespace
}  // namespace kuv::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    kuv::bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool reached = reporter.PrintFigures(kuv::bench::kFigures);
    benchmark::Shutdown();
    return reached ? 0 : 2;
}
