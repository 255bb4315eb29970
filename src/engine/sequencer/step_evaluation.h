#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/sequencer/note_set.h"
#include "engine/sequencer/pattern_snapshot.h"

namespace kuv {

/// The controller that switches portamento on and off around a chain of glides.
struct Portamento {
    int controller = 0;  ///< 0 sends none.
    int onValue = kMaxMidiValue;
    int offValue = 0;
};

/// The notes of one step. Times are quarter notes from the step.
struct StepNoteRecord {
    NoteSet notes;
    int channel = 0;
    int velocity = 0;
    TieMode tie = TieMode::Off;
    double length = 0.0;  ///< Counts only without a tie.
    Portamento portamento;
    double glideDelay = 0.0;  ///< When the portamento controller is sent.
};

/// A control lane's value, packed into a controller message as `EngineEvent` describes.
struct ControlStep {
    int data1 = 0;
    int data2 = 0;
};

/// What a track does at one step.
struct StepOutput {
    std::array<std::optional<ControlStep>, 2> controls;
    std::optional<StepNoteRecord> notes;
};

/// Reads the lanes of an unmuted track at its `step`th step since the pattern start.
[[nodiscard]] StepOutput EvaluateLaneStep(const PatternSnapshot& pattern, int track,
                                          std::int64_t step, double barLength) noexcept;

}  // namespace kuv
