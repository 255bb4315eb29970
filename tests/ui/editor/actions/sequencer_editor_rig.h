#pragma once

#include <cmath>
#include <vector>

#include <pluginterfaces/vst/ivstprocesscontext.h>

#include "document/wav.h"
#include "engine/audio_engine.h"
#include "engine/sequencer/pattern_record.h"
#include "support/editor/fake_feedback.h"
#include "support/engine_rig.h"
#include "support/onsets.h"
#include "ui/editor/actions/sequencer_actions.h"

namespace kuv::test {

/// The sequencer actions of an editor on a real engine whose host plays at 120 BPM. Slot 1 holds
/// a 480-frame constant, so every note of track 1 is a burst that is 480 frames long at its root
/// key and shorter above it. The sequencer starts as in a new instance, switched off.
struct SequencerEditorRig {
    static constexpr int kSampleFrames = 480;
    static constexpr int kQuarterFrames = 4 * kStepFrames;
    static constexpr int kBlockFrames = 500;

    SequencerEditorRig() {
        document.ApplyEngineState();
        auto& slot = document.preset.slots[0];
        slot.sample_data = EncodeWav16(std::vector<std::int16_t>(kSampleFrames, 16384), 48000);
        slot.sample_length_smpl = slot.sample_end_smpl = kSampleFrames;
        document.SendSlotSample(0);
        document.SyncEngineParameters();
        document.ResetUndoHistory();
    }

    /// Runs the host's transport from its present position.
    void Start() {
        using Context = Steinberg::Vst::ProcessContext;
        engine.context.state =
            Context::kPlaying | Context::kTempoValid | Context::kProjectTimeMusicValid;
        engine.context.tempo = 120.0;
    }
    void Stop() { engine.context.state = 0; }

    /// Renders a number of sixteenths, ticking the editor after every block.
    void Play(int steps) {
        for (int block = 0; block < steps * kStepFrames / kBlockFrames; ++block) {
            const auto output = engine.Render(kBlockFrames);
            audio.insert(audio.end(), output.begin(), output.end());
            if ((engine.context.state & Steinberg::Vst::ProcessContext::kPlaying) != 0) {
                playedFrames_ += kBlockFrames;
                engine.context.projectTimeMusic =
                    static_cast<double>(playedFrames_) / kQuarterFrames;
            }
            Tick();
        }
    }

    /// Renders one frame with the song at `quarters`, where the engine then reports it.
    void JumpTo(double quarters) {
        engine.context.projectTimeMusic = quarters;
        engine.Render(1);
    }

    [[nodiscard]] bool EnginePlaysWhatIsShown() const {
        return engine.engine->Sequencer.CopyLivePatternRecord() ==
               EncodePatternRecord(document.runState);
    }

    void Tick() {
        for (int step = 0; step <= static_cast<int>(vst3::TickStep::FirstTick); ++step) {
            actions.Tick(static_cast<vst3::TickStep>(step));
        }
    }

    [[nodiscard]] std::vector<HeardNote> Heard(int from, int to) const {
        return NotesIn(audio, from, to);
    }
    /// The steps of those notes, counted from `from`.
    [[nodiscard]] std::vector<int> Steps(int from, int to) const {
        return StepsIn(audio, from, to);
    }
    [[nodiscard]] int Now() const { return static_cast<int>(audio.size()) / kStepFrames; }

    /// Plays a bar from here and returns the steps heard in it, counted from the bar's start.
    std::vector<int> PlayBar() {
        const int from = Now();
        Play(16);
        return Steps(from, from + 16);
    }

    EngineRig engine;
    vst3::EngineLink link{engine.engine.get()};
    FakeFeedback feedback;
    vst3::EditorDocument document{link, [this] { return feedback.nowMs; }};
    vst3::OneShotModes modes{feedback};
    vst3::StatusLine status;
    vst3::SequencerActions actions{{link, document, feedback, modes, status}};
    vst3::SequencerEditor& editor = actions.editor;
    std::vector<float> audio;

private:
    std::int64_t playedFrames_ = 0;
};

/// A new instance with the sequencer switched on and a beat drawn on the gate lane.
struct BeatRig : SequencerEditorRig {
    explicit BeatRig(std::initializer_list<int> gates = {0, 4, 8, 12}) {
        actions.ToggleSequencer();
        for (const int step : gates) {
            editor.SetToggleLaneStep(Lane::Gate, step, 1);
        }
        Start();
    }

    /// The gate steps of the selected track as the lanes show them: the run state.
    std::vector<int> ShownGates(int steps = 16) const {
        std::vector<int> gates;
        const auto& track = document.runState.tracks[0];
        for (int step = 0; step < steps; ++step) {
            if (track.gateSteps[static_cast<std::size_t>(step % std::max(track.gateLastStep, 1))] !=
                0) {
                gates.push_back(step);
            }
        }
        return gates;
    }
};

}  // namespace kuv::test
