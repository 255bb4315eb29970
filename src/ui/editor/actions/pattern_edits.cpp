/*
 * These edits change a pattern in place, lane by lane, up to the last step that UsableLastStep
 * allows. A notes lane may keep a list of notes per step beside its single step value, so
 * transposing, rotating and doubling have to change both together. Numbers are clamped before they
 * are computed with, because a loaded pattern may hold any.
 */
#include "ui/editor/actions/pattern_edits.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kuv::vst3 {
namespace {

constexpr int kOctaveSemitones = 12;

using StepLists = std::vector<std::vector<int>>;

void GrowStepLists(LaneDoc& lane, std::size_t count) {
    // Lists are only added, never cut, so existing chords survive and indices below `count` become
    // valid.
    if (lane.stepLists.size() < count) {
        lane.stepLists.resize(count);
    }
}

/// Each list begins with its step's value again; an empty one holds only that.
void AlignListsWithValues(LaneDoc& lane) {
    GrowStepLists(lane, lane.stepValues.size());
    for (std::size_t step = 0; step < lane.stepValues.size(); ++step) {
        auto& list = lane.stepLists[step];
        if (list.empty()) {
            list.push_back(lane.stepValues[step]);
        } else {
            list.front() = lane.stepValues[step];
        }
    }
}

/// The chord of a step moved by `shift` semitones, each note kept in the notes range.
std::vector<int> ShiftedChord(const LaneDoc& notes, std::size_t step, int shift) {
    const auto range = LaneValueRange(Lane::Notes);
    auto chord = LaneStepValues(notes, step);
    for (int& note : chord) {
        // The inner clamp keeps an extreme number from overflowing the sum; the outer one holds
        // the result in range. With a maximum of 12, a note of 11 moved by 3 ends at 12.
        note = range.Clamp(range.Clamp(note) + shift);
    }
    std::ranges::sort(chord);
    // Clamping can make notes coincide: 7, 11, 12 moved by 2 become 9, 12, 12, and one 12 is
    // dropped. `unique` finds only neighbours, hence the sort before it.
    chord.erase(std::unique(chord.begin(), chord.end()), chord.end());
    return chord;
}

}  // namespace

int UsableLastStep(const LaneDoc& lane) noexcept {
    return std::min(std::max(lane.lastStep, 0), kMaxSteps);
}

void SetFirstListValue(LaneDoc& notes, int step, int value) {
    GrowStepLists(notes, static_cast<std::size_t>(step) + 1);
    auto& list = notes.stepLists[static_cast<std::size_t>(step)];
    if (list.empty()) {
        list.push_back(value);
    } else {
        list.front() = value;
    }
}

void TransposePattern(PatternDoc& pattern, int delta, bool chords) {
    auto& notes = pattern[Lane::Notes];
    auto& octaves = pattern[Lane::Octave].stepValues;
    const auto noteRange = LaneValueRange(Lane::Notes);
    const auto octaveRange = LaneValueRange(Lane::Octave);
    // At least one step is moved even if the gate lane has no last step, but never more than the
    // notes lane holds.
    const std::size_t count = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(UsableLastStep(pattern[Lane::Gate]), 1)),
        notes.stepValues.size());
    const bool withChords = chords && notes.perStepLists;
    for (std::size_t step = 0; step < count; ++step) {
        int note = noteRange.Clamp(notes.stepValues[step]) + delta;
        int carry = 0;
        // A note of 11 raised by 3 gives 14, which wraps to 2 with a carry of 1 for the octave
        // lane.
        while (note > noteRange.max) {
            note -= kOctaveSemitones;
            ++carry;
        }
        while (note < noteRange.min) {
            note += kOctaveSemitones;
            --carry;
        }
        if (withChords) {
            // The chord follows the wrap of the step value: with a delta of 3 and a carry of 1 it
            // moves by -9, so 4 and 11 become -5 and 2. It is computed before the step is
            // overwritten, and its lowest note becomes the step value.
            auto chord = ShiftedChord(notes, step, delta - kOctaveSemitones * carry);
            if (chord.empty()) {
                chord.push_back(note);
            }
            GrowStepLists(notes, notes.stepValues.size());
            notes.stepValues[step] = chord.front();
            notes.stepLists[step] = std::move(chord);
        } else {
            notes.stepValues[step] = note;
            // A step without a list gets none here, since SetFirstListValue would otherwise grow
            // the lane.
            if (notes.perStepLists && step < notes.stepLists.size()) {
                SetFirstListValue(notes, static_cast<int>(step), note);
            }
        }
        if (carry != 0 && step < octaves.size()) {
            // At the end of the octave range the carry is lost, while the note stays wrapped.
            octaves[step] = octaveRange.Clamp(octaveRange.Clamp(octaves[step]) + carry);
        }
    }
}

void RotatePattern(PatternDoc& pattern, bool left) {
    for (std::size_t kind = 0; kind < pattern.lanes.size(); ++kind) {
        auto& lane = pattern.lanes[kind];
        const auto count = std::min<std::size_t>(lane.stepValues.size(),
                                                 static_cast<std::size_t>(UsableLastStep(lane)));
        // One step has nothing to turn, and with none `end - 1` would point before the first.
        if (count < 2) {
            continue;
        }
        const bool lists = static_cast<Lane>(kind) == Lane::Notes && lane.perStepLists;
        const auto first = lane.stepValues.begin();
        const auto end = first + static_cast<std::ptrdiff_t>(count);
        if (lists) {
            // The chords are collected before the step values turn, so that each is read with its
            // own step's value. With a last step of 3, values 1 2 3 4 turned left become 2 3 1 4,
            // and the chords move likewise.
            StepLists chords;
            for (std::size_t step = 0; step < count; ++step) {
                chords.push_back(LaneStepValues(lane, step));
            }
            left ? std::rotate(chords.begin(), chords.begin() + 1, chords.end())
                 : std::rotate(chords.begin(), chords.end() - 1, chords.end());
            GrowStepLists(lane, lane.stepValues.size());
            std::ranges::move(chords, lane.stepLists.begin());
        }
        left ? std::rotate(first, first + 1, end) : std::rotate(first, end - 1, end);
        if (lists) {
            AlignListsWithValues(lane);
        }
    }
}

void DoublePattern(PatternDoc& pattern) {
    for (std::size_t kind = 0; kind < pattern.lanes.size(); ++kind) {
        auto& lane = pattern.lanes[kind];
        const int last = UsableLastStep(lane);
        // A lane with fewer than the full number of step values is skipped, which keeps the writes
        // below in bounds.
        if (last == 0 || lane.stepValues.size() < static_cast<std::size_t>(kMaxSteps)) {
            continue;
        }
        const bool lists = static_cast<Lane>(kind) == Lane::Notes && lane.perStepLists &&
                           lane.stepLists.size() == static_cast<std::size_t>(kMaxSteps);
        // A last step of 40 leaves room for 24 copies, steps 0 to 23 going to 40 to 63, and the
        // lane then ends at 64.
        for (int step = 0; step < last && last + step < kMaxSteps; ++step) {
            const auto from = static_cast<std::size_t>(step);
            const auto to = static_cast<std::size_t>(last) + from;
            lane.stepValues[to] = lane.stepValues[from];
            if (lists) {
                lane.stepLists[to] = LaneStepValues(lane, from);
            }
        }
        lane.lastStep = std::min(2 * last, kMaxSteps);
    }
}

void HalvePattern(PatternDoc& pattern) {
    for (auto& lane : pattern.lanes) {
        if (const int last = UsableLastStep(lane); last > 0) {
            // A last step of 5 becomes 2, and 1 stays 1.
            lane.lastStep = std::max(last / 2, 1);
        }
    }
}

}  // namespace kuv::vst3
