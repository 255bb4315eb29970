/*
 * Renders overlapping notes through the engine and compares the output exactly with a plain
 * reference model. ReferenceVoice computes one note: it reads the sample, runs two high-pass
 * stages, a clipping drive and three low-pass stages, then advances its position. The test adds
 * the voices in the order they started and checks both channels. Since equality is exact, the
 * order of operations and the places where doubles become floats are part of what is tested.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <gtest/gtest.h>

#include "support/engine_rig.h"

// The filtered voice, frame for frame and bit for bit, against the formulas written out one voice
// and one frame at a time. However the voices are grouped to be fast, each must sound as this.

namespace kuv::test {
namespace {

using Slot = SlotParamRecord;
constexpr double kPi = std::numbers::pi;
constexpr double kRate = EngineRig::kSampleRate;
constexpr int kFrames = 1200;
/// Octaves apart, so that every ratio is exact: 1/4 to 4.
constexpr std::array kNotes = {36, 48, 60, 72, 84};

/// Transposed direct form II, in doubles.
struct Stage {
    double b0, b1, b2, a1, a2;
    double s1 = 0.0;
    double s2 = 0.0;

    double Run(double in) {
        const double out = b0 * in + s1;
        // This takes the old s2, so it has to come before the next line.
        s1 = b1 * in - a1 * out + s2;
        s2 = b2 * in - a2 * out;
        return out;
    }
};

/// The Audio EQ Cookbook's recipes.
Stage Cookbook(bool lowPass, double hz, double q) {
    const double w0 = 2.0 * kPi * hz / kRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double c = std::cos(w0);
    const double b0 = (lowPass ? (1.0 - c) / 2.0 : (1.0 + c) / 2.0) / a0;
    const double b1 = (lowPass ? 1.0 - c : -(1.0 + c)) / a0;
    // Dividing by a0 beforehand lets a stage run without it. The first and third numerator terms
    // are equal for both filter types, and the stage starts with zero state.
    return {b0, b1, b0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

/// Each stage hands single precision to the next.
template <std::size_t Count>
float RunStages(std::array<Stage, Count>& stages, float in) {
    double signal = in;
    for (std::size_t stage = 0; stage < Count; ++stage) {
        signal = stages[stage].Run(signal);
        if (stage + 1 < Count) {
            signal = static_cast<float>(signal);
        }
    }
    return static_cast<float>(signal);
}

/// One note of a slot whose high-pass, drive and low-pass are on from the start, and whose LFO
/// may move the low-pass or the pitch.
class ReferenceVoice {
public:
    ReferenceVoice(const Signal& sample, const Slot& slot, int note)
        : sample_{sample},
          slot_{slot},
          ratio_{std::exp2((note - slot.root_key) / 12.0)},
          drive_{static_cast<float>(std::pow(10.0, 0.012 * slot.filter_gain))} {
        // Settings of 0 to 100 map to 20 to 8000 Hz, evenly in pitch; a resonance of 0 to 100
        // moves the second stage's Q from about 1.31 to 10.
        const double highPassHz = 20.0 * std::pow(400.0, slot.filter_hpf / 100.0);
        const double resonantQ =
            1.3065629648763766 * std::pow(7.653668647301796, slot.filter_hpf_reso / 100.0);
        highPass_ = {Cookbook(false, highPassHz, 0.541196100146197),
                     Cookbook(false, highPassHz, resonantQ)};
        TuneLowPass(slot.filter_lpf);
    }

    /// `lfoTurns` is the phase of the LFO: the voice's own, or the slot's. `age` counts the
    /// voice's frames.
    float Next(double lfoTurns, int age) {
        // The position is cut to a whole index without interpolation, so at a ratio of 1/4 each
        // sample plays for four frames.
        const auto index = static_cast<std::ptrdiff_t>(position_);
        const float x = sample_[static_cast<std::size_t>(index)];
        const double fadeFrames = slot_.lfo_delay * 0.02 * kRate;
        // A delay of 0 takes the second branch, which avoids 0 / 0; a delay of 1 fades in over
        // 0.02 seconds.
        const double fade = age < fadeFrames ? age / fadeFrames : 1.0;
        const double lfo = std::sin(2.0 * kPi * lfoTurns) * slot_.lfo_depth * 0.01 * fade;

        // Subtracting and adding x rounds in single precision, so the sum can differ in its last
        // bits from the stages' result and must not be simplified.
        float y = x + (RunStages(highPass_, x) - x);
        y = std::clamp(drive_ * y, -1.0F, 1.0F);
        // The counter starts at 0, so the first frame retunes; setting it to 15 puts the next
        // retuning at frame 16, and so on every 16 frames.
        if (slot_.lfo_target == LfoTarget::Lpf && framesUntilUpdate_-- == 0) {
            framesUntilUpdate_ = 15;
            // With a cutoff of 60 and a depth of 35 the index swings between 25 and 95.
            const auto cutoff = std::lround(slot_.filter_lpf + lfo * 100.0);
            TuneLowPass(static_cast<int>(std::clamp(cutoff, 0L, 99L)));
        }
        y = y + (RunStages(lowPass_, y) - y);
        const bool vibrato = slot_.lfo_target == LfoTarget::Pitch && slot_.lfo_depth > 0;
        // Moves on after the output is computed, so a note begins at sample 0. A depth of 60 bends
        // the pitch by up to 0.6 semitones.
        position_ += (vibrato ? std::exp2(lfo / 12.0) : 1.0) * ratio_;
        return y;
    }

private:
    void TuneLowPass(int index) {
        if (index == lowPassIndex_) {
            return;
        }
        lowPassIndex_ = index;
        const double hz = 200.0 * std::pow(80.0, index / 100.0);
        const double resonantQ =
            1.9318516525781366 * std::pow(5.176380902050415, slot_.filter_lpf_reso / 100.0);
        const std::array qs = {0.5176380902050415, 0.7071067811865476, resonantQ};
        // Copies the coefficients alone: assigning the whole stage would clear s1 and s2 and so
        // interrupt the filter in mid-note.
        for (std::size_t stage = 0; stage < lowPass_.size(); ++stage) {
            const Stage tuned = Cookbook(true, hz, qs[stage]);
            lowPass_[stage].b0 = tuned.b0, lowPass_[stage].b1 = tuned.b1;
            lowPass_[stage].b2 = tuned.b2, lowPass_[stage].a1 = tuned.a1;
            lowPass_[stage].a2 = tuned.a2;
        }
    }

    // Held by reference, so the sample has to outlive the voice.
    const Signal& sample_;
    Slot slot_;
    double ratio_;
    double position_ = 0.0;
    float drive_;
    int framesUntilUpdate_ = 0;
    // No index equals -1, so the constructor's call does tune the stages.
    int lowPassIndex_ = -1;
    std::array<Stage, 2> highPass_{};
    std::array<Stage, 3> lowPass_{};
};

/// Full-scale noise, which the drive clips.
Signal Noise() {
    Signal noise(4 * kFrames + 1);
    std::uint32_t state = 1;
    for (float& sample : noise) {
        state = state * 1664525U + 1013904223U;
        // The top 24 bits fit a float exactly; scaling by 2^-23 and subtracting 1 gives -1 up to
        // just below 1.
        sample = static_cast<float>(state >> 8) * 0x1p-23F - 1.0F;
    }
    return noise;
}

TEST(FilteredVoice, EveryVoiceSoundsAsTheFormulasAlone) {
    const auto still = [](Slot& s) {
        s.filter_hpf = 30, s.filter_hpf_reso = 40, s.filter_gain = 40, s.filter_lpf = 60;
        s.filter_lpf_reso = 60;
    };
    const auto swept = [&](LfoPhaseMode mode) {
        // Captures by value, since the returned function outlives this call and its mode
        // parameter.
        return [=](Slot& s) {
            still(s);
            s.lfo_phase_mode = mode, s.lfo_target = LfoTarget::Lpf;
            s.lfo_depth = 35, s.lfo_rate = 90;
        };
    };
    const auto vibrato = [&](Slot& s) {
        still(s);
        s.lfo_phase_mode = LfoPhaseMode::Trig, s.lfo_target = LfoTarget::Pitch;
        s.lfo_depth = 60, s.lfo_rate = 90, s.lfo_delay = 1;
    };
    const Signal sample = Noise();
    for (const auto& settings : {std::function<void(Slot&)>{still},
                                 {swept(LfoPhaseMode::Trig)},
                                 {swept(LfoPhaseMode::Free)},
                                 {vibrato}}) {
        // Voices join one at a time, so that each count of them is grouped in its turn.
        EngineRig rig{sample};
        rig.Edit(settings);
        for (std::size_t voice = 0; voice < kNotes.size(); ++voice) {
            // Notes start 1200 / 8 = 150 frames apart, so all five sound from frame 600 on. The
            // reference voices below join at the same frames.
            rig.NoteOn(kNotes[voice], static_cast<int>(voice * kFrames / 8));
        }
        rig.Render(kFrames);

        const Slot& slot = rig.table.slots[0];
        // A rate of 0 to 100 gives 0.05 to 25 turns a second.
        const double turnsPerFrame = 0.05 * std::pow(500.0, slot.lfo_rate / 100.0) / kRate;
        const bool free = slot.lfo_phase_mode == LfoPhaseMode::Free;
        std::vector<std::pair<ReferenceVoice, int>> voices;
        const float left = static_cast<float>(std::cos(50 * kPi / 200));
        const float right = static_cast<float>(std::sin(50 * kPi / 200));
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame % (kFrames / 8) == 0 && voices.size() < kNotes.size()) {
                voices.emplace_back(ReferenceVoice{sample, slot, kNotes[voices.size()]}, frame);
            }
            float expectedLeft = 0.0F;
            float expectedRight = 0.0F;
            for (auto& [voice, start] : voices) {
                // A free LFO counts from the first rendered frame, a triggered one from the start
                // of its own note.
                const double turns = (free ? frame : frame - start) * turnsPerFrame;
                const float y = voice.Next(turns - std::floor(turns), frame - start);
                expectedLeft += left * y;
                expectedRight += y * right;
            }
            ASSERT_EQ(rig.Output(0, 0)[frame], expectedLeft) << "frame " << frame;
            ASSERT_EQ(rig.Output(0, 1)[frame], expectedRight) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace kuv::test
