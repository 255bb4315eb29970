#pragma once

#include <array>
#include <cstdint>

#include "engine/limits.h"
#include "engine/sequencer/lane.h"
#include "engine/sequencer/step_order.h"
#include "engine/sequencer/step_timing.h"

namespace kuv {

inline constexpr int kMaxTracks = kSlotCount;
inline constexpr int kMaxPoolNotes = 128;
inline constexpr int kMaxChordIntervals = 16;
/// The most notes that one step sounds, its output chord included.
inline constexpr int kMaxStepNotes = 17;

inline constexpr IntRange kTrackOctaveRange{-3, 3};
inline constexpr IntRange kTransposeRange{-12, 12};
inline constexpr IntRange kTrackOffsetRangeMs{-200, 200};

/// A snapshot keeps a control lane's -100..100 with this added, so that 0 can mean "send nothing".
inline constexpr int kControlStepBias = 101;
/// The notes of a fixed step are semitones from this note.
inline constexpr int kFixedStepRootNote = 60;

/// What a note index outside the notes pool plays.
enum class FillMode {
    Empty,            ///< Nothing.
    Circular,         ///< The pool again from its start.
    CircularOctUp,    ///< The same, an octave higher with each wrap.
    CircularOctDown,  ///< The same, an octave lower with each wrap.
};

inline constexpr int kFillModeCount = 4;

/// Bit k stands for track k.
using TrackMask = std::uint32_t;

inline constexpr TrackMask kAllTracks = ~TrackMask{0};

[[nodiscard]] constexpr TrackMask TrackBit(int track) noexcept {
    return TrackMask{1} << track;
}

using LaneSteps = std::array<int, kMaxSteps>;

/// One track's pattern, flattened. Every lane loops at its own last step.
struct TrackSnapshot {
    int resolution = kDefaultResolution;
    Direction direction = Direction::Forward;
    int gateLastStep = kDefaultLastStep;
    int tieLastStep = kDefaultLastStep;
    int notesLastStep = kDefaultLastStep;  ///< The fix lane's too.
    int octaveLastStep = kDefaultLastStep;
    int velocityLastStep = kDefaultLastStep;
    int lengthLastStep = kDefaultLastStep;
    int probabilityLastStep = kDefaultLastStep;
    int ccALastStep = kDefaultLastStep;
    int ccBLastStep = kDefaultLastStep;
    int midiChannel = 0;     ///< 0..15.
    bool mute = false;       ///< Another track's solo has been folded in.
    int controlATarget = 1;  ///< A control target code; 0 is off.
    int controlBTarget = 2;
    int portamentoCc = 0;  ///< The controller sent around a chain of glides; 0 sends none.
    int portamentoOnValue = 127;
    int portamentoOffValue = 0;
    FillMode fillEmpty = FillMode::Circular;
    int octave = 0;
    int transpose = 0;
    int outputChordCount = 0;
    /// Every note also sounds at each of these intervals, in semitones.
    std::array<int, kMaxChordIntervals> outputChord{};

    LaneSteps gateSteps{};
    LaneSteps tieSteps{};        ///< `TieMode` values.
    LaneSteps noteSteps{};       ///< Each step's first note; `stepNotes` is what plays.
    LaneSteps stepNoteCounts{};  ///< Below 1 counts as 1.
    /// Indices into the notes pool, or semitones on a fixed step.
    std::array<std::array<int, kMaxStepNotes>, kMaxSteps> stepNotes{};
    LaneSteps fixSteps{};
    LaneSteps octaveSteps{};
    LaneSteps velocitySteps{};     ///< 0 plays no note.
    LaneSteps lengthSteps{};       ///< In percent of a step.
    LaneSteps probabilitySteps{};  ///< 0 always; 1..2 that bar of two; 3..6 one bar of four.
    LaneSteps ccASteps{};          ///< See `kControlStepBias`.
    LaneSteps ccBSteps{};

    /// The fields above by lane. The notes lane gives `noteSteps`, and the fix lane shares its
    /// last step.
    [[nodiscard]] int& LastStep(Lane lane) noexcept;
    [[nodiscard]] int LastStep(Lane lane) const noexcept;
    [[nodiscard]] LaneSteps& Steps(Lane lane) noexcept;
    [[nodiscard]] const LaneSteps& Steps(Lane lane) const noexcept;

    bool operator==(const TrackSnapshot&) const = default;
};

/// One playable state of the sequencer. It holds no pointers, so it crosses between threads as a
/// plain copy; at some 44 KB it is not for copying in every block.
struct PatternSnapshot {
    int trackCount = 1;  ///< The tracks from here on are ignored.
    std::array<TrackSnapshot, kMaxTracks> tracks{};
    std::array<int, kMaxPoolNotes> notesPool{};  ///< Note numbers, unchecked.
    int notesPoolCount = 0;
    int swingPercent = kSwingRange.min;

    bool operator==(const PatternSnapshot&) const = default;
};

/// Makes `snapshot` the figure that a new engine plays until a document arrives.
void InitDefaultPattern(PatternSnapshot& snapshot) noexcept;

/// The tracks in use that cannot play a note: they have no gate, or neither a pool nor a fixed
/// step to take a note from.
[[nodiscard]] TrackMask EmptyTrackMask(const PatternSnapshot& snapshot) noexcept;

/// False for a track that is not in use, is empty, or has no velocity above 0.
[[nodiscard]] bool CanPlayNotes(const PatternSnapshot& snapshot, int track) noexcept;

}  // namespace kuv
