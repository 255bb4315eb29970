/*
 * Checks the sound of single voices by rendering short samples through an EngineRig and comparing
 * individual output frames with formulas. Settings go in through Edit before or between notes,
 * notes are queued with a frame offset, and Render returns the left channel. The sample is chosen
 * to make the answer readable: a ramp shows the play position, a constant shows gain or the number
 * of voices, and a sine shows a filter's response. Frame counts assume 48000 Hz.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/parameter_ids.h"
#include "support/engine_rig.h"

namespace kuv::test {
namespace {

using Slot = SlotParamRecord;
constexpr double kPi = std::numbers::pi;
// A voice panned to the centre has this gain on both sides, so results are divided by it to
// recover the sample's own values.
constexpr double kCentre = std::numbers::sqrt2 / 2;

/// Each frame holds its own number, so the output tells where the play head is.
Signal Ramp(int frames) {
    Signal ramp(frames);
    std::iota(ramp.begin(), ramp.end(), 0.0F);
    return ramp;
}

Signal Play(const Signal& sample, const std::function<void(Slot&)>& settings, int frames,
            int note = 60) {
    EngineRig rig{sample};
    rig.Edit(settings);
    rig.NoteOn(note);
    return rig.Render(frames);
}

void ExpectReads(const Signal& output, std::initializer_list<std::pair<int, double>> reads) {
    for (const auto& [frame, value] : reads) {
        EXPECT_NEAR(output[frame] / kCentre, value, 0.01) << "frame " << frame;
    }
}

Signal Sine(double hz) {
    Signal sine(24000);
    for (std::size_t frame = 0; frame < sine.size(); ++frame) {
        sine[frame] = static_cast<float>(std::sin(2 * kPi * hz * double(frame) / 48000));
    }
    return sine;
}

double GainAt(double hz, const std::function<void(Slot&)>& settings) {
    const Signal out = Play(Sine(hz), settings, 24000);
    // The first 4000 frames are left out to let the filter settle. A sine's mean square is half
    // its squared amplitude, so the root of twice the mean over the other 20000 frames gives the
    // amplitude.
    const double energy =
        std::inner_product(out.begin() + 4000, out.end(), out.begin() + 4000, 0.0);
    return std::sqrt(2 * energy / 20000) / kCentre;
}

TEST(Voice, SoundsFromItsOffsetToTheEndOfTheSample) {
    EngineRig rig{Signal(4800, 0.5F)};
    rig.NoteOn(60, 100);
    const Signal left = rig.Render(5000);
    for (int frame = 0; frame < 5000; ++frame) {
        const double expected = frame >= 100 && frame < 4900 ? 0.353553 : 0.0;
        ASSERT_NEAR(left[frame], expected, 1e-6) << frame;
        ASSERT_NEAR(rig.Output(0, 1)[frame], expected, 1e-6) << frame;
    }
}

TEST(Voice, TuningAndBendSetTheSpeed) {
    // The note is 9 semitones above the root, and -12 + 3 + 0.5 + 9 leaves half a semitone. The
    // floor in the expected value shows that frames are read without interpolation.
    const auto tuning = [](Slot& s) { s.octave = -1, s.coarse = 3, s.fine = 50, s.root_key = 58; };
    ExpectReads(Play(Ramp(4000), tuning, 1001, 67),
                {{1000, std::floor(1000 * std::exp2(0.5 / 12))}});

    EngineRig rig{Ramp(4000)};
    rig.NoteOn(60);
    rig.Automate(ControllerParamId(0, kPitchBendController), 1.0);
    // A full bend raises the pitch by 7 semitones.
    ExpectReads(rig.Render(1001), {{1000, std::floor(1000 * std::exp2(7.0 / 12))}});
}

TEST(Voice, PlaysBackwardsAndLoops) {
    const auto play = [](int start, int end, int loop, LoopMode mode) {
        const auto settings = [=](Slot& s) {
            s.sample_start_pm = start, s.sample_end_pm = end, s.sample_loop_pm = loop;
            s.loop_mode = mode;
        };
        return Play(Ramp(1000), settings, 2000);
    };
    // With 1000 frames, a per mille setting is a frame number. A start after the end plays
    // backwards, from 800 down to 201.
    ExpectReads(play(800, 200, 0, LoopMode::Off), {{0, 800}, {599, 201}, {600, 0}});
    ExpectReads(play(0, 800, 300, LoopMode::Forward), {{799, 799}, {800, 300}, {1300, 300}});
    // A loop point beyond the end swaps roles with it: playback runs on to 700, then repeats 500
    // to 700.
    ExpectReads(play(0, 500, 700, LoopMode::Forward), {{699, 699}, {700, 500}});
    ExpectReads(play(800, 200, 600, LoopMode::Forward), {{599, 201}, {600, 600}, {601, 599}});
    ExpectReads(play(0, 800, 300, LoopMode::Alternate), {{800, 800}, {801, 799}, {1301, 301}});
}

TEST(Voice, ARandomStartFollowsTheGenerator) {
    // 270369 is the first number of xorshift32 from a seed of 1.
    const Signal out = Play(
        Ramp(1000000), [](Slot& s) { s.random_start_perc = 50; }, 1);
    // The generator's number is scaled to half the sample: 500000 * 270369 / 2^32 is 31.47, so the
    // voice starts at frame 31.
    ExpectReads(out, {{0, std::floor(500000 * 270369.0 / 0x1p32)}});
}

TEST(Voice, TheFreeLfoMovesTheLoopPoint) {
    EngineRig rig{Ramp(1000)};
    rig.Edit([](Slot& s) {
        s.loop_mode = LoopMode::Forward, s.sample_loop_pm = 300;
        s.lfo_target = LfoTarget::Loop, s.lfo_rate = 100, s.lfo_depth = 20;
    });
    // A quarter of a period at 25 Hz.
    rig.NoteOn(60, 480);
    // The LFO peaks as the note starts and moves the loop point by 20 percent of the sample, from
    // 300 to 500. The voice keeps that value: read at the jump, 1000 frames later, the LFO would
    // be near its trough and give about 102.
    ExpectReads(rig.Render(1500), {{1479, 999}, {1480, 500}});
}

TEST(Voice, CrossfadesWithEqualPower) {
    const auto play = [](int loop, LoopMode mode) {
        const auto settings = [=](Slot& s) {
            s.sample_end_pm = 800, s.sample_loop_pm = loop, s.loop_crossfade_perc = 10;
            s.loop_mode = mode;
        };
        return Play(Ramp(1000), settings, 1400);
    };
    const auto mix = [](double first, double second, double angle) {
        return first * std::cos(angle) + second * std::sin(angle);
    };
    // The fade takes the last 80 frames, a tenth of the 800 played. At 740 a quarter of it is
    // done, hence the angle pi/8, and the incoming head is one loop length of 500 behind, at 240.
    ExpectReads(play(300, LoopMode::Forward),
                {{720, 720}, {740, mix(740, 240, kPi / 8)}, {800, 300}});
    // Nothing precedes this loop, so the fade follows the jump.
    ExpectReads(play(0, LoopMode::Forward),
                {{20, 20}, {799, 799}, {820, mix(20, 820, 3 * kPi / 8)}, {880, 80}});
    // Here the fade spans the turn, 80 frames to either side, and mixes each position with its
    // mirror image: 760 and 840 about 800, then 340 and 260 about 300.
    ExpectReads(play(300, LoopMode::Alternate), {{760, mix(760, 840, kPi / 8)},
                                                 {840, mix(760, 840, kPi / 8)},
                                                 {1260, mix(340, 260, kPi / 8)}});
}

TEST(Voice, EnvelopeRisesAndFallsLinearly) {
    EngineRig rig{Signal(9000, 1.0F)};
    rig.Edit([](Slot& s) { s.env_attack = s.env_release = 10; });
    rig.NoteOn(60);
    rig.NoteOff(60, 2000);
    // The same setting of 10 gives an attack of 960 frames but a release of 1920.
    ExpectReads(rig.Render(5000), {{0, 0}, {480, 0.5}, {1999, 1}, {2960, 0.5}, {3925, 0}});
}

TEST(Voice, GainsFollowVelocityPanLevelAndSpread) {
    EngineRig rig{Signal(10, 1.0F)};
    rig.Edit([](Slot& s) {
        s.output_spread = 30, s.output_pan = 75, s.output_level = 50, s.sample_gain_db = 6;
        s.vel_to_level = 50;
    });
    // 6 dB is a factor of 10^0.3, from which the softer velocity takes its share; with the level
    // of 50 percent the result is about 0.638.
    const double level = 0.5 * std::pow(10, 0.3 - 0.45 * std::pow(63.0 / 127, 1.2));
    // Spread puts successive notes at 50 - 30 and 50 + 30. Pan then acts as a balance: 75 halves
    // the left side and leaves the right alone.
    for (const double angle : {20 * kPi / 200, 80 * kPi / 200}) {
        rig.NoteOn(60, 0, 0, 64.0F / 127);
        EXPECT_NEAR(rig.Render(20)[0], level * std::cos(angle) * 0.5, 1e-5);
        EXPECT_NEAR(rig.Output(0, 1)[0], level * std::sin(angle), 1e-5);
    }
}

TEST(Voice, FiltersAreButterworthUntilTheyResonate) {
    // The middle of the low-pass range is the geometric mean of 200 and 16000 Hz, about 1789 Hz.
    const double lowHz = 200 * std::sqrt(80.0);
    EXPECT_NEAR(GainAt(400, [](Slot& s) { s.filter_hpf = 50; }), kCentre, 0.005);
    // An octave below the cutoff a fourth-order Butterworth filter gives 1 / sqrt(1 + 2^8).
    EXPECT_NEAR(GainAt(200, [](Slot& s) { s.filter_hpf = 50; }), 1 / std::sqrt(257.0), 0.002);
    EXPECT_NEAR(GainAt(400, [](Slot& s) { s.filter_hpf = 50, s.filter_hpf_reso = 100; }), 5.41,
                0.03);
    EXPECT_NEAR(GainAt(lowHz, [](Slot& s) { s.filter_lpf = 50; }), kCentre, 0.005);
    EXPECT_NEAR(GainAt(lowHz, [](Slot& s) { s.filter_lpf = 50, s.filter_lpf_reso = 100; }), 3.66,
                0.03);
    EXPECT_NEAR(GainAt(lowHz, [](Slot& s) { s.filter_lpf = 20, s.filter_vel_to_lpf = 30; }),
                kCentre, 0.005);
    // A gain of 50 is about 12 dB, a factor of 3.98, so 0.1 becomes 0.398 while -0.9 is clipped at
    // -1.
    ExpectReads(Play(
                    {0.1F, -0.9F}, [](Slot& s) { s.filter_gain = 50; }, 2),
                {{0, 0.398}, {1, -1}});
}

TEST(Voice, ANoteDuringACutoffGlideStartsAtTheNewCutoff) {
    const auto settings = [](Slot& s) { s.filter_lpf = 10, s.voice_mode = VoiceMode::Mono; };
    EngineRig rig{Sine(1000)};
    rig.Edit([](Slot& s) { s.filter_lpf = 90; });
    rig.NoteOn(60);
    rig.Render(100);
    rig.Edit(settings);
    rig.Render(20);
    rig.NoteOn(60);
    // Exact equality shows that nothing of the old note remains: not the gliding cutoff, the
    // filter's memory or the play position. Mono mode keeps the first voice from sounding on
    // underneath.
    EXPECT_EQ(rig.Render(500), Play(Sine(1000), settings, 500));
}

TEST(Voice, VoicesThatAreFilteredSideBySideSoundAsTheyDoAlone) {
    const auto play = [](std::initializer_list<int> notes) {
        EngineRig rig{Sine(700)};
        rig.Edit([](Slot& s) {
            s.filter_hpf = 30, s.filter_gain = 20, s.filter_lpf = 60, s.lfo_rate = s.lfo_depth = 90;
            s.lfo_target = LfoTarget::Lpf, s.lfo_phase_mode = LfoPhaseMode::Trig;
        });
        for (const int note : notes) {
            // The note number doubles as the start offset, so the voices differ in pitch, start
            // frame and triggered LFO phase while they are filtered together.
            rig.NoteOn(note, note);
        }
        return rig.Render(5000);
    };
    const Signal all = play({55, 60, 66}), a = play({55}), b = play({60}), c = play({66});
    for (std::size_t frame = 0; frame < all.size(); ++frame) {
        ASSERT_NEAR(all[frame], a[frame] + b[frame] + c[frame], 1e-6) << frame;
    }
}

TEST(Voice, ATriggeredLfoFadesInAndAFreeOneRunsOn) {
    for (const LfoPhaseMode mode : {LfoPhaseMode::Trig, LfoPhaseMode::Free}) {
        EngineRig rig{Ramp(4000)};
        rig.Edit([=](Slot& s) {
            s.lfo_rate = s.lfo_depth = 100, s.lfo_delay = 1, s.lfo_phase_mode = mode;
        });
        rig.NoteOn(60, 500);
        const Signal out = rig.Render(3000);
        double position = 0;
        for (int age = 0; age < 2500; ++age) {
            // The output is the position rounded down, which lies within 0.5 of position - 0.5;
            // the extra 0.01 absorbs rounding errors.
            ASSERT_NEAR(out[500 + age] / kCentre, position - 0.5, 0.51) << age;
            const bool free = mode == LfoPhaseMode::Free;
            const double sine = std::sin(2 * kPi * 25 * (free ? 500 + age : age) / 48000);
            // Full depth swings the pitch by one semitone. The triggered LFO counts from the
            // note's start and grows over 960 frames; the free one counts from the first rendered
            // frame at full depth.
            position += std::exp2(sine * (free ? 1.0 : std::min(1.0, age / 960.0)) / 12);
        }
    }
}

TEST(Voice, ALegatoNoteGlidesWithoutARestart) {
    EngineRig rig{Ramp(9000)};
    rig.Edit([](Slot& s) { s.voice_mode = VoiceMode::Mono, s.portamento_time = 10; });
    rig.NoteOn(60);
    rig.NoteOn(72, 100);
    const Signal out = rig.Render(1100);
    // The second note takes over at frame 100 of the ramp instead of going back to its beginning.
    double position = 100;
    for (int age = 0; age < 1000; ++age) {
        ASSERT_NEAR(out[100 + age] / kCentre, position - 0.5, 0.51) << age;
        // The speed climbs from 1 towards 2 with a time constant of 320 frames. The whole-number
        // division holds it steady for 16 frames at a time.
        position += std::exp2(1 - std::exp(-16.0 * (age / 16) / 320));
    }
}

TEST(Voice, TheSeventhNoteTakesAReleasedVoiceBeforeTheOldest) {
    EngineRig rig{Signal(9000, 1.0F)};
    rig.Edit([](Slot& s) { s.env_release = 100; });
    for (int note = 50; note < 56; ++note) {
        rig.NoteOn(note);
    }
    rig.NoteOff(53);
    rig.NoteOn(56);
    rig.Render(1);
    rig.Edit([](Slot& s) { s.env_release = 0; });
    // The constant sample turns the level into a count of voices. Had note 56 taken the oldest
    // voice, 53 would still have been releasing and would stop now that the release is 0, leaving
    // 5.
    ExpectReads(rig.Render(1), {{0, 6}});
    rig.NoteOn(57);
    rig.NoteOff(50);
    rig.NoteOff(51, 1);
    // With no voice released, 57 takes the oldest, 50, whose NoteOff then finds nothing to end.
    // The count stays at 6 until 51 stops at frame 1.
    ExpectReads(rig.Render(2), {{0, 6}, {1, 5}});
}

}  // namespace
}  // namespace kuv::test
