#pragma once

#include <cstdint>
#include <vector>

#include "ui/editor/actions/action_context.h"

namespace kuv::vst3 {

/// A played note bound for a step whose time has not come yet.
struct TimedStep {
    std::int32_t track = 0;
    std::int32_t pattern = 0;  ///< From 0, in the track.
    std::int32_t step = 0;     ///< 0..63.
    std::int32_t note = 0;     ///< Semitone above C, 0..11.
    std::int32_t octave = 0;   ///< -3..3.
    std::int32_t velocity = 0;
    double duePosition = 0.0;  ///< In quarter notes.
};

/// Writes played notes into the selected track's current pattern at the step under the playhead.
/// A note played just before a step is written when the playhead reaches that step, so that the
/// grid never shows what has not been heard yet. User-interface thread only.
class StepRecorder {
public:
    explicit StepRecorder(const ActionContext& context) : context_{context} {}

    [[nodiscard]] bool Armed() const { return armed_; }
    /// Switching off writes every waiting note at once.
    void ToggleStepRecord();
    /// `channel` 1..16; `position` in quarter notes, NaN when the caller has none.
    void StepRecordNote(int note, int velocity, int channel, double position);
    /// Reads the host's notes that the engine kept for the editor, then writes the notes that
    /// fell due. Once per tick.
    void TakeMidiInput();
    /// Writes the notes whose time has come; all of them with `flushAll`, after a jump back of
    /// the song position, and while the transport stands.
    void ProcessTimedSteps(bool flushAll);
    [[nodiscard]] const std::vector<TimedStep>& Waiting() const { return timedSteps_; }

private:
    void ApplyTimedStep(const TimedStep& step);

    ActionContext context_;
    bool armed_ = false;
    std::vector<TimedStep> timedSteps_;
    double timedStepsLastPosition_ = 0.0;
};

}  // namespace kuv::vst3
