/*
 * Gives access to a track's fields by lane, builds the default pattern and tells which tracks can
 * sound. A table of member pointers, indexed by `Lane`, serves all four accessors, and the checks
 * go through those accessors too. The checks look only at the steps that a lane loops over, so a
 * value beyond its last step does not count.
 */
#include "engine/sequencer/pattern_snapshot.h"

#include <algorithm>

namespace kuv {
namespace {

// Notes and fix point to the same `notesLastStep`, so setting the last step of one sets it for
// both.
struct LaneFields {
    int TrackSnapshot::*lastStep;
    LaneSteps TrackSnapshot::*steps;
};

// In the order of `Lane`.
constexpr std::array<LaneFields, kLaneCount> kLaneFields{{
    {&TrackSnapshot::gateLastStep, &TrackSnapshot::gateSteps},
    {&TrackSnapshot::tieLastStep, &TrackSnapshot::tieSteps},
    {&TrackSnapshot::notesLastStep, &TrackSnapshot::noteSteps},
    {&TrackSnapshot::notesLastStep, &TrackSnapshot::fixSteps},
    {&TrackSnapshot::octaveLastStep, &TrackSnapshot::octaveSteps},
    {&TrackSnapshot::velocityLastStep, &TrackSnapshot::velocitySteps},
    {&TrackSnapshot::lengthLastStep, &TrackSnapshot::lengthSteps},
    {&TrackSnapshot::probabilityLastStep, &TrackSnapshot::probabilitySteps},
    {&TrackSnapshot::ccALastStep, &TrackSnapshot::ccASteps},
    {&TrackSnapshot::ccBLastStep, &TrackSnapshot::ccBSteps},
}};

const LaneFields& FieldsOf(Lane lane) {
    return kLaneFields[static_cast<int>(lane)];
}

// The last step is clamped to 1..64: a value of 0 still looks at the first step, and one of 200
// stays within the array.
bool HasSetStep(const TrackSnapshot& track, Lane lane) {
    const LaneSteps& steps = track.Steps(lane);
    return std::any_of(steps.begin(), steps.begin() + kLastStepRange.Clamp(track.LastStep(lane)),
                       [](int value) { return value != 0; });
}

// With an empty pool one fixed step is enough. Whether it ever meets a set gate is not checked.
bool IsEmpty(const PatternSnapshot& snapshot, const TrackSnapshot& track) {
    return !HasSetStep(track, Lane::Gate) ||
           (snapshot.notesPoolCount == 0 && !HasSetStep(track, Lane::Fix));
}

}  // namespace

int& TrackSnapshot::LastStep(Lane lane) noexcept {
    return this->*FieldsOf(lane).lastStep;
}

int TrackSnapshot::LastStep(Lane lane) const noexcept {
    return this->*FieldsOf(lane).lastStep;
}

LaneSteps& TrackSnapshot::Steps(Lane lane) noexcept {
    return this->*FieldsOf(lane).steps;
}

const LaneSteps& TrackSnapshot::Steps(Lane lane) const noexcept {
    return this->*FieldsOf(lane).steps;
}

void InitDefaultPattern(PatternSnapshot& snapshot) noexcept {
    constexpr int kFigureSteps = 8;

    // Clears all tracks, so only the first one, filled in below, gets any gates.
    snapshot = {};
    snapshot.notesPool = {48, 60, 63, 67, 70};
    snapshot.notesPoolCount = 5;

    TrackSnapshot& track = snapshot.tracks.front();
    track.resolution = 8;
    for (const Lane lane : kAllLanes) {
        track.LastStep(lane) = kFigureSteps;
    }
    // The steps that are not listed become 0.
    track.gateSteps = {1, 1, 1, 0, 1, 1, 0, 1};
    track.velocitySteps = {110, 90, 90, 90, 110, 90, 90, 90};
    for (int step = 0; step < kFigureSteps; ++step) {
        track.lengthSteps[step] = 60;
        track.stepNoteCounts[step] = 1;
        // The indices 0..7 run past the pool of five. Under the default circular fill, step 5
        // plays 48 again and step 7 plays 63.
        track.stepNotes[step].front() = step;
    }
}

TrackMask EmptyTrackMask(const PatternSnapshot& snapshot) noexcept {
    TrackMask mask = 0;
    // The bound holds even if `trackCount` exceeds the array.
    for (int track = 0; track < std::min(snapshot.trackCount, kMaxTracks); ++track) {
        if (IsEmpty(snapshot, snapshot.tracks[track])) {
            mask |= TrackBit(track);
        }
    }
    return mask;
}

bool CanPlayNotes(const PatternSnapshot& snapshot, int track) noexcept {
    // The count is tested first, so a track beyond it is not looked up.
    return track < snapshot.trackCount && !IsEmpty(snapshot, snapshot.tracks[track]) &&
           HasSetStep(snapshot.tracks[track], Lane::Velocity);
}

}  // namespace kuv
