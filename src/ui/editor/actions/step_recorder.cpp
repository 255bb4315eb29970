/*
 * Records incoming notes into the selected track's current pattern while armed. TakeMidiInput
 * drains the engine's MIDI queue and hands note-ons to StepRecordNote, which rounds each to the
 * nearest step and either writes it at once or queues it until the song reaches that step.
 * ProcessTimedSteps then writes the queued steps that are due. All writing ends in ApplyTimedStep,
 * which checks the target again.
 */
#include "ui/editor/actions/step_recorder.h"

#include <algorithm>
#include <cmath>

#include "ui/editor/actions/pattern_edits.h"

namespace kuv::vst3 {
namespace {

constexpr int kNoteOnStatus = 0x90;
constexpr int kStatusKindMask = 0xF0;
constexpr int kChannelMask = 0x0F;
constexpr int kMiddleC = 60;
constexpr int kOctaveSemitones = 12;
/// Further than this many steps from the start, a position is taken as none.
constexpr double kLatestStep = 1e12;
constexpr const char* kStatusTitle = "STEP REC";

}  // namespace

void StepRecorder::ToggleStepRecord() {
    const bool wasOn = std::exchange(armed_, !armed_);
    // Switching off writes the waiting steps at once, so notes already played are not lost.
    if (wasOn) {
        ProcessTimedSteps(true);
    }
    context_.feedback.Refresh(PanelId::TopBar);
    context_.feedback.ShowLastChanged(kStatusTitle, armed_ ? "ON" : "OFF");
}

void StepRecorder::StepRecordNote(int note, int velocity, int channel, double position) {
    auto& document = context_.document;
    const int trackIndex = document.selectedTrack;
    if (!armed_ || !document.useSequencer || !document.sequencerReady || trackIndex < 0 ||
        trackIndex >= static_cast<int>(document.sequencer.tracks.size())) {
        return;
    }
    const auto& track = document.sequencer.tracks[static_cast<std::size_t>(trackIndex)];
    // Channels are counted from 1 here; TakeMidiInput adds 1 to the status nibble to match.
    if (track.midiOutputChannel != channel) {
        return;
    }
    const int patternIndex =
        trackIndex < kMaxTracks
            ? document.selection.patternIndex[static_cast<std::size_t>(trackIndex)]
            : 0;
    if (patternIndex < 0 || patternIndex >= static_cast<int>(track.patterns.size())) {
        return;
    }
    const auto& pattern = track.patterns[static_cast<std::size_t>(patternIndex)];
    const int gateSteps = UsableLastStep(pattern[Lane::Gate]);
    if (gateSteps <= 0) {
        return;
    }
    const auto& engine = context_.engine;
    const bool playing = engine.Call<&EngineHooks::isPlaying>();
    const double now = engine.Call<&EngineHooks::songPosition>();
    // A position that is not finite stands for no timestamp, and the current song position is used
    // instead.
    const double at = std::isfinite(position) ? position : now;
    double quarters = StepLength(pattern.resolution);
    // Written as a negation so that NaN also falls back to a sixteenth.
    if (!(quarters > 0.0)) {
        quarters = kSixteenth;
    }
    // The bound on steps also keeps llround within the range of its integer result.
    if (!playing || !std::isfinite(at) || std::abs(at / quarters) > kLatestStep) {
        context_.feedback.ShowLastChanged(kStatusTitle, "WAIT FOR TRANSPORT");
        return;
    }
    const double start = engine.Call<&EngineHooks::patternStart>();
    // With a step length of 0.25, a note at 2.2 is 8.8 steps and rounds to 9. If the pattern
    // started at 1.0, which is step 4, it lies 5 steps into the pattern and is due at 2.25.
    const auto nearest = std::llround(at / quarters);
    const double startSteps = std::isfinite(start) ? std::floor(start / quarters) : 0.0;
    // Clamped before the cast, as converting a double that does not fit the integer is undefined.
    const auto sinceStart =
        nearest - static_cast<std::int64_t>(std::clamp(startSteps, -kLatestStep, kLatestStep));

    const int fromRoot = std::clamp(note, 0, kMaxMidiValue) - kMiddleC;
    TimedStep step;
    step.track = trackIndex;
    step.pattern = patternIndex;
    step.step = StepIndexForDirection(sinceStart, gateSteps, pattern.direction, trackIndex);
    // The remainder of a negative number is negative in C++, so 12 is added before the second one.
    // Note 59 is -1 from the root and becomes note 11; the floor below makes its octave -1, where
    // integer division would give 0.
    step.note = ((fromRoot % kOctaveSemitones) + kOctaveSemitones) % kOctaveSemitones;
    step.octave = LaneValueRange(Lane::Octave)
                      .Clamp(static_cast<int>(std::floor(fromRoot / double{kOctaveSemitones})));
    step.velocity = std::clamp(velocity, 0, kMaxMidiValue);
    step.duePosition = static_cast<double>(nearest) * quarters;
    // A note played slightly early rounds up to a step still ahead, and waits for it; one at or
    // behind the song position is written now.
    if (step.duePosition > now) {
        timedSteps_.push_back(step);
    } else {
        ApplyTimedStep(step);
    }
}

void StepRecorder::TakeMidiInput() {
    const auto& engine = context_.engine;
    if (engine.Has<&EngineHooks::popMidiInputTimed>()) {
        std::uint8_t status = 0;
        std::uint8_t data1 = 0;
        std::uint8_t data2 = 0;
        double position = 0.0;
        // The queue is emptied even when not armed, so notes played earlier are not recorded on
        // arming.
        while (engine.Call<&EngineHooks::popMidiInputTimed>(&status, &data1, &data2, &position)) {
            // A note-on with velocity 0 is a note-off in MIDI, hence the test of data2.
            if ((status & kStatusKindMask) == kNoteOnStatus && data2 > 0 && armed_) {
                StepRecordNote(data1, data2, (status & kChannelMask) + 1, position);
            }
        }
    }
    ProcessTimedSteps(false);
}

void StepRecorder::ProcessTimedSteps(bool flushAll) {
    // The position is taken on every tick, so that a jump back is seen against the tick before
    // it and not against the last note.
    const auto& engine = context_.engine;
    const double position = engine.Call<&EngineHooks::songPosition>();
    const bool jumpedBack = position + kPositionEpsilon < timedStepsLastPosition_;
    timedStepsLastPosition_ = position;
    if (timedSteps_.empty()) {
        return;
    }
    // After a stop or a jump back the due position might not be reached, so everything waiting is
    // written immediately.
    const bool applyAll = flushAll || jumpedBack || !engine.Call<&EngineHooks::isPlaying>();
    std::vector<TimedStep> waiting;
    for (const auto& step : std::exchange(timedSteps_, {})) {
        if (applyAll || position >= step.duePosition) {
            ApplyTimedStep(step);
        } else {
            waiting.push_back(step);
        }
    }
    timedSteps_ = std::move(waiting);
}

void StepRecorder::ApplyTimedStep(const TimedStep& step) {
    auto& document = context_.document;
    auto& tracks = document.sequencer.tracks;
    // A step may have waited in the queue while the document changed, so its indices are tested
    // anew.
    if (!document.sequencerReady || step.track < 0 ||
        step.track >= static_cast<int>(tracks.size()) || step.step < 0 || step.step >= kMaxSteps) {
        return;
    }
    auto& patterns = tracks[static_cast<std::size_t>(step.track)].patterns;
    if (step.pattern < 0 || step.pattern >= static_cast<int>(patterns.size())) {
        return;
    }
    auto& pattern = patterns[static_cast<std::size_t>(step.pattern)];
    const std::pair<Lane, int> values[]{
        {Lane::Gate, 1},
        {Lane::Tie, 0},
        {Lane::Notes, step.note},
        {Lane::Fix, 1},
        {Lane::Octave, step.octave},
        {Lane::Velocity, step.velocity},
    };
    for (const auto& [lane, value] : values) {
        auto& steps = pattern[lane].stepValues;
        // Short lanes are filled up with defaults, which makes every step below kMaxSteps a valid
        // index; longer ones are not cut.
        if (steps.size() < static_cast<std::size_t>(kMaxSteps)) {
            steps.resize(kMaxSteps, DefaultStepValue(lane));
        }
        steps[static_cast<std::size_t>(step.step)] = value;
    }
    // When the lane keeps a list per step, the note must go there as well as into stepValues.
    if (pattern[Lane::Notes].perStepLists) {
        SetFirstListValue(pattern[Lane::Notes], step.step, step.note);
    }
    document.NotifyDocumentChanged();
    context_.feedback.Refresh(PanelId::Sequencer);
}

}  // namespace kuv::vst3
