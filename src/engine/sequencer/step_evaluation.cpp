/*
 * Turns one step of one track into what it sends: up to two packed controller values and, if the
 * step sounds, a note record. EvaluateLaneStep binds the track and step into a LaneReader, which
 * finds each lane's own index, so lanes of different lengths drift against each other. Controls
 * are packed without regard to the gate or the probability lane, so a step without notes can still
 * send them. Notes pass the gate, then the trig condition, then the pool and range checks. Nothing
 * here keeps state between calls.
 */
#include "engine/sequencer/step_evaluation.h"

#include <algorithm>

#include "engine/sequencer/floor_division.h"

namespace kuv {
namespace {

constexpr std::int64_t kOctave = 12;
constexpr double kPerPercent = 0.01;
constexpr double kGlideDelayInSteps = 0.9;

struct TrigCondition {
    int periodBars;
    int bar;
};

// By the value of the probability lane.
constexpr auto kTrigConditions =
    std::to_array<TrigCondition>({{1, 0}, {2, 0}, {2, 1}, {4, 0}, {4, 1}, {4, 2}, {4, 3}});

// Every lane of a track is at an index of its own.
struct LaneReader {
    // Borrowed, so a reader must not outlive the snapshot that it was built from.
    const TrackSnapshot& track;
    int trackIndex;
    std::int64_t step;

    [[nodiscard]] int Index(Lane lane) const {
        return StepIndexForDirection(step, track.LastStep(lane), track.direction, trackIndex);
    }
    // Unclamped, for the gate test and the control lanes, which apply checks of their own.
    [[nodiscard]] int Stored(Lane lane) const { return track.Steps(lane)[Index(lane)]; }
    [[nodiscard]] int Value(Lane lane) const { return LaneValueRange(lane).Clamp(Stored(lane)); }
};

std::optional<ControlStep> PackControlStep(int stored, int target) {
    if (stored <= 0) {
        return std::nullopt;
    }
    // Takes the bias off, clamps, then shifts the range so that its minimum becomes 0 and the
    // packed value is never negative.
    const int value = kModulationRange.Clamp(stored - kControlStepBias) - kModulationRange.min;
    // A value too large for one MIDI data byte is split: the flag in data1 marks it and data2
    // keeps the low bits, so 200 would travel as the flag and 72. Masking the target keeps its own
    // bits from being taken for the flag.
    const int data1 =
        value <= kMaxMidiValue ? target : (target & kControlTargetBits) | kControlHighValueBit;
    return ControlStep{data1, value & kMaxMidiValue};
}

// `probability` indexes the table unchecked, so it must come clamped to the lane's range. Value 4
// selects {4, 1}, which plays in bars 1, 5, 9 and so on, counted from 0.
bool TrigPlays(int probability, std::int64_t bar) {
    const TrigCondition& condition = kTrigConditions[probability];
    return FloorMod(bar, condition.periodBars) == condition.bar;
}

// Notes are worked out in 64 bits, because pools, indices and intervals come unchecked from files.
std::optional<std::int64_t> PoolNote(const PatternSnapshot& pattern, int index, FillMode fill) {
    const int size = pattern.notesPoolCount;
    // The size test comes first because the code below divides by it. An empty pool is silent in
    // every mode, while an index outside a filled pool is silent only in the Empty mode.
    if (size < 1 || (fill == FillMode::Empty && (index < 0 || index >= size))) {
        return std::nullopt;
    }
    const std::int64_t note = pattern.notesPool[FloorMod(index, size)];
    // With a pool of 5, index 12 reads entry 2 and counts two wraps. Index -1 reads entry 4 and
    // counts none, because negative quotients are held at 0.
    const std::int64_t wraps = std::max(index / size, 0);
    switch (fill) {
        case FillMode::CircularOctUp:
            return note + kOctave * wraps;
        case FillMode::CircularOctDown:
            return note - kOctave * wraps;
        default:
            return note;
    }
}

int NearestNote(std::int64_t note) {
    return static_cast<int>(std::clamp<std::int64_t>(note, 0, kMaxMidiValue));
}

bool IsNote(std::int64_t note) {
    return NearestNote(note) == note;
}

void AddWithChord(NoteSet& notes, std::int64_t root, const TrackSnapshot& track) {
    notes.Add(NearestNote(root));
    for (const int interval : std::span{track.outputChord}.first(track.outputChordCount)) {
        // Chord notes beyond the MIDI range are moved to its nearest end, not dropped: root 120
        // with interval 12 adds 127.
        notes.Add(NearestNote(root + interval));
    }
}

// The step's own octave can push a note out of range and silence it; the track's shift cannot.
NoteSet NotesOfStep(const PatternSnapshot& pattern, const LaneReader& lanes) {
    const TrackSnapshot& track = lanes.track;
    const int index = lanes.Index(Lane::Notes);
    // Even a stored count of 0 reads one entry.
    const int count = std::clamp(track.stepNoteCounts[index], 1, kMaxStepNotes);
    const std::int64_t stepShift = kOctave * lanes.Value(Lane::Octave);
    const std::int64_t trackShift = kOctave * track.octave + track.transpose;

    NoteSet notes;
    for (const int entry : std::span{track.stepNotes[index]}.first(count)) {
        // The entry of a fixed step is a distance in semitones from the fixed root; any other
        // entry is an index into the pattern's pool.
        const auto base = track.fixSteps[index] != 0
                              ? std::optional{std::int64_t{entry} + kFixedStepRootNote}
                              : PoolNote(pattern, entry, track.fillEmpty);
        // From base 100, a step shift of 36 reaches 136 and drops the entry, while a track shift
        // of 36 is added after the test and ends at 127.
        if (base && IsNote(*base) && IsNote(*base + stepShift)) {
            AddWithChord(notes, *base + stepShift + trackShift, track);
        }
    }
    return notes;
}

std::optional<StepNoteRecord> NoteRecordOfStep(const PatternSnapshot& pattern,
                                               const LaneReader& lanes, double barLength) {
    const TrackSnapshot& track = lanes.track;
    const double stepLength = StepLength(track.resolution);
    if (lanes.Stored(Lane::Gate) == 0 ||
        !TrigPlays(lanes.Value(Lane::Probability), BarOfStep(lanes.step, stepLength, barLength))) {
        return std::nullopt;
    }
    // A length of 50 on a sixteenth step gives 50 * 0.25 * 0.01 = 0.125 quarters. A length of 0
    // counts as 1, so no note has zero length.
    const StepNoteRecord record{
        .notes = NotesOfStep(pattern, lanes),
        .channel = track.midiChannel,
        .velocity = lanes.Value(Lane::Velocity),
        .tie = static_cast<TieMode>(lanes.Value(Lane::Tie)),
        .length = std::max(lanes.Value(Lane::Length), 1) * stepLength * kPerPercent,
        .portamento = {track.portamentoCc, track.portamentoOnValue, track.portamentoOffValue},
        .glideDelay = kGlideDelayInSteps * stepLength,
    };
    // The notes can be tested only once they are built, since each entry may have been dropped on
    // the way.
    if (record.velocity == 0 || record.notes.IsEmpty()) {
        return std::nullopt;
    }
    return record;
}

}  // namespace

StepOutput EvaluateLaneStep(const PatternSnapshot& pattern, int track, std::int64_t step,
                            double barLength) noexcept {
    // `track` is not checked here; TrackPlayer compares it with the pattern's track count before
    // it plays a step.
    const LaneReader lanes{pattern.tracks[track], track, step};
    return {.controls = {PackControlStep(lanes.Stored(Lane::CcA), lanes.track.controlATarget),
                         PackControlStep(lanes.Stored(Lane::CcB), lanes.track.controlBTarget)},
            .notes = NoteRecordOfStep(pattern, lanes, barLength)};
}

}  // namespace kuv
