#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/block_events.h"
#include "engine/sequencer/pattern_snapshot.h"

namespace kuv {

/// A position before every block, even in a count-in: what is put there plays at the first frame.
inline constexpr double kBlockStart = -std::numeric_limits<double>::infinity();

/// The track of a message that the editor injected.
inline constexpr int kNoTrack = -1;

/// One MIDI message of the sequencer, at its output position in quarter notes.
struct GeneratedNote {
    double ppq = 0.0;
    int track = kNoTrack;
    EngineEvent::Kind kind = EngineEvent::Kind::NoteOn;
    int channel = 0;
    int data1 = 0;
    int data2 = 0;
};

inline constexpr int kNotesPerWord = 64;

/// Bit n of the first word stands for note n, and of the second for note 64 + n.
using NoteBits = std::array<std::uint64_t, kMidiNoteCount / kNotesPerWord>;

/// The sequencer's output for the current block, and the notes that its output so far has left
/// sounding. Audio thread only.
class GeneratedNoteList {
public:
    static constexpr std::size_t kCapacity = 512;

    /// A full list drops the message, unless it ends a note that sounds.
    void Append(const GeneratedNote& note) noexcept;
    /// Starts the next block. The sounding notes stay.
    void Clear() noexcept { count_ = 0; }

    [[nodiscard]] std::span<const GeneratedNote> Notes() const noexcept {
        return {notes_.data(), count_};
    }
    [[nodiscard]] const NoteBits& Sounding(int track) const noexcept { return sounding_[track]; }

private:
    // A track sounds at most its held notes and those that overlap them.
    static constexpr std::size_t kNoteOffReserve = kMaxTracks * 2 * kMaxStepNotes;

    [[nodiscard]] bool HasRoomFor(const GeneratedNote& note) const noexcept;

    std::array<GeneratedNote, kCapacity + kNoteOffReserve> notes_{};
    std::size_t count_ = 0;
    std::array<NoteBits, kMaxTracks> sounding_{};
};

}  // namespace kuv
