#pragma once

#include <cstdint>

namespace kuv {

inline constexpr int kSustainController = 64;
inline constexpr int kAllSoundOffController = 120;
inline constexpr int kAllNotesOffController = 123;

inline constexpr std::uint16_t kMaxWideVelocity = 0xFFFF;
inline constexpr std::uint32_t kMaxPitchBend = 0xFFFFFFFF;
inline constexpr std::uint32_t kPitchBendCentre = 0x80000000;

/// A decoded channel voice message, with the resolutions of MIDI 2.0 for velocity and pitch bend.
struct MidiEventRecord {
    /// The values are the high nibble of a status byte.
    enum class Status : std::uint8_t { NoteOff = 8, NoteOn = 9, Controller = 11, PitchBend = 14 };

    Status status = Status::NoteOff;
    int channel = 0;  ///< 0..15
    int note = 0;     ///< 0..127
    std::uint16_t velocity = 0;
    int controller = 0;       ///< 0..127
    int controllerValue = 0;  ///< 0..127
    std::uint32_t pitchBend = 0;
};

}  // namespace kuv
