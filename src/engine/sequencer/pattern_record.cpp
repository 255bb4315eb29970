/*
 * Converts between a `PatternSnapshot` and a flat array of words, in both directions. Two tables
 * of word offsets, member pointers and ranges drive the writer and the reader alike, so a plain
 * field needs just one row. Fields that need a conversion, such as channel, mute and the enums,
 * are handled by hand next to the loops, as are the notes pool, chords and step notes. Writing
 * copies values unchecked, whereas reading clamps counts before it uses them as copy lengths.
 */
#include "engine/sequencer/pattern_record.h"

#include <algorithm>
#include <array>

namespace kuv {
namespace {

// With a lane maximum of 100 this is 0..201: 0 sends nothing, and 1..201 stand for -100..100.
constexpr IntRange kControlStepRange{0, LaneValueRange(Lane::CcA).max + kControlStepBias};

// Where things lie in a record, in words. Saved projects depend on every one of these numbers.
constexpr int kTrackCountWord = 1;
constexpr int kSwingWord = 2;
constexpr int kPoolCountWord = 3;
// The pool takes 128 words, 4..131, and the header fields begin right after it at 132.
constexpr int kPoolWords = 4;
constexpr int kChordWords = 264;
// With six tracks of 64 steps and 17 notes each, the block takes 6528 words and ends where the
// octave steps begin, at 8808.
constexpr int kStepNoteWords = 2280;

// A header field takes one word for each track, and a step field 64.
constexpr int kChannelWords = 138;
constexpr int kMuteWords = 144;
constexpr int kDirectionWords = 186;
constexpr int kFillModeWords = 240;

// A header field that is copied as a plain number. Encoding ignores the range; decoding clamps to
// it.
struct HeaderField {
    int firstWord;
    int TrackSnapshot::*value;
    IntRange range;
};

// The gaps at 138, 144, 186 and 240 belong to the fields that `WriteHeader` and `ReadHeader`
// convert themselves.
constexpr auto kHeaderFields = std::to_array<HeaderField>({
    {132, &TrackSnapshot::resolution, {1, kAnyValue.max}},
    {150, &TrackSnapshot::controlATarget, kMidiDataRange},
    {156, &TrackSnapshot::controlBTarget, kMidiDataRange},
    {162, &TrackSnapshot::portamentoCc, kMidiDataRange},
    {168, &TrackSnapshot::portamentoOnValue, kMidiDataRange},
    {174, &TrackSnapshot::portamentoOffValue, kMidiDataRange},
    {180, &TrackSnapshot::gateLastStep, kLastStepRange},
    {192, &TrackSnapshot::tieLastStep, kLastStepRange},
    {198, &TrackSnapshot::notesLastStep, kLastStepRange},
    {204, &TrackSnapshot::octaveLastStep, kLastStepRange},
    {210, &TrackSnapshot::velocityLastStep, kLastStepRange},
    {216, &TrackSnapshot::lengthLastStep, kLastStepRange},
    {222, &TrackSnapshot::probabilityLastStep, kLastStepRange},
    {228, &TrackSnapshot::ccALastStep, kLastStepRange},
    {234, &TrackSnapshot::ccBLastStep, kLastStepRange},
    {246, &TrackSnapshot::octave, kTrackOctaveRange},
    {252, &TrackSnapshot::transpose, kTransposeRange},
    {258, &TrackSnapshot::outputChordCount, {0, kMaxChordIntervals}},
});

// A lane with one word for each step, the 64 steps of a track lying together.
struct StepField {
    int firstWord;
    LaneSteps TrackSnapshot::*steps;
    std::optional<IntRange> range;  // None for a switch, which any word but 0 turns on.
};

// The count's lower bound of 1 means that a decoded step has at least one note, even where the
// record holds 0.
constexpr auto kStepFields = std::to_array<StepField>({
    {360, &TrackSnapshot::gateSteps, std::nullopt},
    {744, &TrackSnapshot::tieSteps, LaneValueRange(Lane::Tie)},
    {1128, &TrackSnapshot::noteSteps, kAnyValue},
    {1512, &TrackSnapshot::fixSteps, std::nullopt},
    {1896, &TrackSnapshot::stepNoteCounts, IntRange{1, kMaxStepNotes}},
    {8808, &TrackSnapshot::octaveSteps, LaneValueRange(Lane::Octave)},
    {9192, &TrackSnapshot::velocitySteps, LaneValueRange(Lane::Velocity)},
    {9576, &TrackSnapshot::lengthSteps, LaneValueRange(Lane::Length)},
    {9960, &TrackSnapshot::probabilitySteps, LaneValueRange(Lane::Probability)},
    {10344, &TrackSnapshot::ccASteps, kControlStepRange},
    {10728, &TrackSnapshot::ccBSteps, kControlStepRange},
});

// Track 2's chord starts at 264 + 2 * 16 = 296.
int ChordWord(int track) {
    return kChordWords + track * kMaxChordIntervals;
}

// Track 1's gates start at 360 + 64 = 424.
int StepWord(const StepField& field, int track) {
    return field.firstWord + track * kMaxSteps;
}

// Step 3 of track 1 starts at 2280 + (64 + 3) * 17 = 3419.
int StepNoteWord(int track, int step) {
    return kStepNoteWords + (track * kMaxSteps + step) * kMaxStepNotes;
}

// The count is clamped to the array, so a negative one writes nothing and a large one does not
// read past the end. Words beyond it keep their 0.
void WriteValues(std::span<const int> values, int count, PatternRecord& record, int firstWord) {
    const int written = std::clamp(count, 0, static_cast<int>(values.size()));
    std::copy_n(values.begin(), written, record.begin() + firstWord);
}

void WriteHeader(const TrackSnapshot& track, int index, PatternRecord& record) {
    for (const HeaderField& field : kHeaderFields) {
        // A negative value wraps to a large unsigned word: an octave of -3 becomes 0xFFFFFFFD,
        // which `ReadClamped` turns back.
        record[field.firstWord + index] = track.*field.value;
    }
    // Records count channels from 1, snapshots from 0.
    record[kChannelWords + index] = track.midiChannel + 1;
    record[kMuteWords + index] = track.mute ? 1 : 0;
    record[kDirectionWords + index] = static_cast<std::uint32_t>(track.direction);
    record[kFillModeWords + index] = static_cast<std::uint32_t>(track.fillEmpty);
    WriteValues(track.outputChord, track.outputChordCount, record, ChordWord(index));
}

void WriteSteps(const TrackSnapshot& track, int index, PatternRecord& record) {
    for (const StepField& field : kStepFields) {
        WriteValues(track.*field.steps, kMaxSteps, record, StepWord(field, index));
    }
    // All 17 places are written whatever the step's note count, so the record also keeps those
    // that do not play.
    for (int step = 0; step < kMaxSteps; ++step) {
        WriteValues(track.stepNotes[step], kMaxStepNotes, record, StepNoteWord(index, step));
    }
}

// The conversion to a signed number has to come before the clamp; otherwise 0xFFFFFFFD would end
// at the top of the range and not at -3.
int ReadClamped(std::uint32_t word, IntRange range) {
    return range.Clamp(static_cast<int>(word));
}

// An unknown word gives the fallback and not the nearest enumerator. The comparison is unsigned,
// so 0xFFFFFFFF falls back too.
template <typename Enum>
Enum ReadEnum(std::uint32_t word, std::uint32_t count, Enum fallback) {
    return word < count ? static_cast<Enum>(word) : fallback;
}

void ReadHeader(PatternRecordView record, int index, TrackSnapshot& track) {
    for (const HeaderField& field : kHeaderFields) {
        track.*field.value = ReadClamped(record[field.firstWord + index], field.range);
    }
    track.midiChannel = ReadClamped(record[kChannelWords + index], kChannelNumberRange) - 1;
    track.mute = record[kMuteWords + index] != 0;
    track.direction =
        ReadEnum(record[kDirectionWords + index], kDirectionCount, Direction::Forward);
    track.fillEmpty = ReadEnum(record[kFillModeWords + index], kFillModeCount, FillMode::Circular);
    // Must follow the loop above, which has clamped the chord count to 0..16, the size of the
    // array.
    std::copy_n(&record[ChordWord(index)], track.outputChordCount, track.outputChord.begin());
}

void ReadSteps(PatternRecordView record, int index, TrackSnapshot& track) {
    for (int step = 0; step < kMaxSteps; ++step) {
        // All fields of one step are read before its notes, because the lines below need this
        // step's `noteSteps` and `stepNoteCounts`.
        for (const StepField& field : kStepFields) {
            const std::uint32_t word = record[StepWord(field, index) + step];
            (track.*field.steps)[step] = field.range ? ReadClamped(word, *field.range) : word != 0;
        }
        auto& notes = track.stepNotes[step];
        // Places beyond the count repeat the step's first note. With a count of 3, places 0..2
        // come from the record and 3..16 hold `noteSteps`.
        notes.fill(track.noteSteps[step]);
        std::copy_n(&record[StepNoteWord(index, step)], track.stepNoteCounts[step], notes.begin());
    }
}

}  // namespace

PatternRecord EncodePatternRecord(const PatternSnapshot& snapshot) {
    // The vector starts out as zeros, which is what the steps of unused tracks remain.
    PatternRecord record(kPatternRecordWords);
    record.front() = kPatternRecordTag;
    record[kTrackCountWord] = snapshot.trackCount;
    record[kSwingWord] = snapshot.swingPercent;
    record[kPoolCountWord] = snapshot.notesPoolCount;
    WriteValues(snapshot.notesPool, snapshot.notesPoolCount, record, kPoolWords);
    for (int index = 0; index < kMaxTracks; ++index) {
        // Headers are written for every track, but steps only for those in use. Decoding skips
        // both for a track beyond the count.
        WriteHeader(snapshot.tracks[index], index, record);
        if (index < snapshot.trackCount) {
            WriteSteps(snapshot.tracks[index], index, record);
        }
    }
    return record;
}

std::optional<PatternSnapshot> DecodePatternRecord(PatternRecordView record,
                                                   int activeTrackCount) noexcept {
    // The size is tested first, since `front()` needs a non-empty view and all fixed offsets below
    // rely on the full length.
    if (record.size() < kPatternRecordWords || record.front() != kPatternRecordTag) {
        return std::nullopt;
    }
    PatternSnapshot snapshot;
    // There is at least one track, even if `activeTrackCount` is 0. A record of 4 tracks read with
    // an `activeTrackCount` of 2 gives 2.
    snapshot.trackCount =
        ReadClamped(record[kTrackCountWord], {1, std::clamp(activeTrackCount, 1, kMaxTracks)});
    snapshot.swingPercent = ReadClamped(record[kSwingWord], kSwingRange);
    snapshot.notesPoolCount = ReadClamped(record[kPoolCountWord], {0, kMaxPoolNotes});
    std::copy_n(&record[kPoolWords], snapshot.notesPoolCount, snapshot.notesPool.begin());
    for (int index = 0; index < kMaxTracks; ++index) {
        TrackSnapshot& track = snapshot.tracks[index];
        // A track that is not read keeps its own index as channel, the others being overwritten by
        // `ReadHeader`.
        track.midiChannel = index;
        if (index < snapshot.trackCount) {
            ReadHeader(record, index, track);
            ReadSteps(record, index, track);
        }
    }
    return snapshot;
}

}  // namespace kuv
