#pragma once

#include <cstdint>

namespace kuv {

enum class LoopMode : std::int32_t { Off, Forward, Alternate };

enum class LfoTarget : std::int32_t { Pitch, Lpf, Loop };

enum class LfoPhaseMode : std::int32_t {
    Trig,  ///< Every note starts an LFO of its own.
    Free,  ///< One LFO runs on for the whole slot.
};

enum class VoiceMode : std::int32_t { Poly, Mono };

/// The value is the index of the host's bus.
enum class OutputBus : std::int32_t { Master, Out1, Out2, Out3, Out4, Out5 };

/// One slot's settings and their defaults. The record holds any value; `kSlotFields` has the
/// ranges that the engine keeps. "smpl" is frames, "pm" per mille of the playable range.
struct SlotParamRecord {
    std::int32_t sample_length_smpl = 0;
    /// The playable range of the sample, its end excluded.
    std::int32_t sample_start_smpl = 0;
    std::int32_t sample_end_smpl = 0;

    /// A start point after the end point plays backwards.
    std::int32_t sample_start_pm = 0;
    std::int32_t sample_end_pm = 1000;
    std::int32_t sample_loop_pm = 0;
    std::int32_t sample_start_offset_smpl = 0;
    std::int32_t sample_end_offset_smpl = 0;
    std::int32_t sample_loop_offset_smpl = 0;
    std::int32_t sample_gain_db = 0;

    LoopMode loop_mode = LoopMode::Off;
    /// Both in percent of the distance from the start point to the end point.
    std::int32_t loop_crossfade_perc = 0;
    std::int32_t random_start_perc = 0;

    bool mute = false;
    bool solo = false;

    /// The note that plays the sample at its own pitch.
    std::int32_t root_key = 60;
    std::int32_t octave = 0;
    std::int32_t coarse = 0;  ///< Semitones.
    std::int32_t fine = 0;    ///< Cents.

    std::int32_t lfo_rate = 18;
    std::int32_t lfo_depth = 0;
    std::int32_t lfo_delay = 0;
    LfoTarget lfo_target = LfoTarget::Pitch;
    LfoPhaseMode lfo_phase_mode = LfoPhaseMode::Free;

    std::int32_t filter_hpf = 0;    ///< 0 is off.
    std::int32_t filter_gain = 0;   ///< The drive into the hard clip; 0 is off.
    std::int32_t filter_lpf = 100;  ///< 100 is off.
    std::int32_t filter_vel_to_lpf = 0;
    std::int32_t filter_hpf_reso = 0;
    std::int32_t filter_lpf_reso = 0;

    std::int32_t env_attack = 0;
    std::int32_t env_release = 18;

    std::int32_t output_spread = 0;
    std::int32_t output_pan = 50;
    std::int32_t output_level = 100;
    std::int32_t vel_to_level = 100;

    VoiceMode voice_mode = VoiceMode::Poly;
    std::int32_t portamento_time = 0;
    OutputBus output = OutputBus::Master;

    /// The MIDI channel (from 1) or, by mapping mode, the note that the slot answers.
    std::int32_t channel = 1;
    std::int32_t key = 60;

    bool operator==(const SlotParamRecord&) const = default;
};

/// The defaults for `slot` (0..5) in a new instrument, where each slot has its own channel and key.
[[nodiscard]] constexpr SlotParamRecord InitialSlotParams(int slot) noexcept {
    SlotParamRecord record;
    record.channel += slot;
    record.key += slot;
    return record;
}

}  // namespace kuv
