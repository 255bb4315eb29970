/*
 * Builds default documents, tracks, patterns and lanes, brings loose numbers into range, and
 * applies scene and pattern launches to a document. Scenes name patterns from 1 while the
 * document's current pattern indices count from 0, so the two launch functions update both forms
 * together. The defaults matter beyond new documents: the writer leaves out lanes that equal them,
 * and the reader fills such gaps from the same functions.
 */
#include "document/sequencer_document.h"

#include <algorithm>
#include <span>
#include <utility>

#include "document/identifiers.h"

namespace kuv {
namespace {

constexpr int kOneBar = kLaunchResolutions.back();

// The second modulo brings negative indexes into the table: with six colours, -1 gives 5 and 7
// gives 1.
int TrackColor(int index) {
    return kTrackColors[(index % kMaxTracks + kMaxTracks) % kMaxTracks];
}

int ListedOr(int value, std::span<const int> listed, int fallback) {
    return std::ranges::find(listed, value) != listed.end() ? value : fallback;
}

/// A scene's pattern number as an index from 0; a scene that names none plays the first.
int PatternIndexOfNumber(const std::optional<int>& number) {
    if (!number) {
        return 0;
    }
    // Out-of-range numbers go to the nearest end: 9 gives index 7, and 0 gives index 0.
    return *number > kPatternNumberRange.max ? kPatternIndexRange.max
                                             : std::max(*number - 1, kPatternIndexRange.min);
}

}  // namespace

// Saved documents omit lanes that hold only these values, so changing one changes how existing
// files read back.
int DefaultStepValue(Lane lane) noexcept {
    switch (lane) {
        case Lane::Fix:
            return 1;
        case Lane::Velocity:
            return 100;
        case Lane::Length:
            return 75;
        default:
            return 0;
    }
}

LaneDoc MakeDefaultLane(Lane lane) {
    LaneDoc result;
    result.stepValues.assign(kMaxSteps, DefaultStepValue(lane));
    // The lists are copied from the step values, so these have to be filled first.
    if (lane == Lane::Notes) {
        EnsureStepLists(result);
    }
    return result;
}

PatternDoc MakeDefaultPattern() {
    PatternDoc pattern;
    for (const Lane lane : kAllLanes) {
        pattern[lane] = MakeDefaultLane(lane);
    }
    return pattern;
}

TrackDoc MakeDefaultTrack(std::string name, int midiOutputChannel, int index) {
    TrackDoc track;
    track.id = GenerateUuid();
    track.name = std::move(name);
    track.accentColor = TrackColor(index);
    track.midiOutputChannel = midiOutputChannel;
    track.patterns.assign(kPatternsPerTrack, MakeDefaultPattern());
    return track;
}

SequencerDocument MakeDefaultSequencerDocument(int trackCount) {
    SequencerDocument document;
    document.currentSceneIndex = 0;
    document.sceneLaunchResolution = kOneBar;
    document.patternLaunchResolution = kOneBar;
    document.chordPresets.resize(kSceneCount);
    // The clamp gives at least one track, even for a count of 0. The number from 1 serves as both
    // the name's suffix and the MIDI channel.
    for (int index = 0; index < std::clamp(trackCount, 1, kMaxTracks); ++index) {
        const int number = index + 1;
        document.tracks.push_back(
            MakeDefaultTrack("Track " + std::to_string(number), number, index));
    }
    return document;
}

void AssignTrackColors(SequencerDocument& document) {
    int index = 0;
    for (TrackDoc& track : document.tracks) {
        track.accentColor = TrackColor(index++);
    }
}

int NormalizeResolution(int resolution) noexcept {
    return ListedOr(resolution, kStepResolutions, kDefaultResolution);
}

int NormalizeLaunchResolution(int resolution) noexcept {
    return ListedOr(resolution, kLaunchResolutions, kLaunchResolutions.front());
}

std::vector<int> NormalizePatternIndices(std::vector<int> indices, std::size_t trackCount) {
    // New elements are 0 and surplus ones are dropped: {9, -1} for three tracks ends as {7, 0, 0}.
    indices.resize(std::min<std::size_t>(trackCount, kMaxTracks));
    for (int& index : indices) {
        index = kPatternIndexRange.Clamp(index);
    }
    return indices;
}

std::vector<int> ScenePatternIndices(const SequencerDocument& document, int scene) {
    std::vector<int> indices(document.tracks.size(), 0);
    if (scene < 0 || scene >= std::ssize(document.chordPresets)) {
        return indices;
    }
    const auto& patterns = document.chordPresets[static_cast<std::size_t>(scene)].patterns;
    // A scene has kMaxTracks slots, whatever the number of tracks. The smaller count bounds the
    // loop, and tracks beyond the slots keep 0.
    for (std::size_t track = 0; track < std::min(indices.size(), patterns.size()); ++track) {
        indices[track] = PatternIndexOfNumber(patterns[track]);
    }
    return indices;
}

bool MakeSceneCurrent(SequencerDocument& document, int scene) {
    if (scene < 0 || scene >= std::ssize(document.chordPresets)) {
        return false;
    }
    document.currentSceneIndex = scene;
    document.currentTrackPatternIndices = ScenePatternIndices(document, scene);
    const std::size_t tracks = document.currentTrackPatternIndices->size();
    auto& patterns = document.chordPresets[static_cast<std::size_t>(scene)].patterns;
    for (std::size_t track = 0; track < std::min(tracks, patterns.size()); ++track) {
        // An unnamed pattern was just taken as index 0, so writing number 1 keeps the scene in
        // step with the current indices. Slots beyond the document's tracks stay empty.
        if (!patterns[track]) {
            patterns[track] = kPatternNumberRange.min;
        }
    }
    return true;
}

bool MakeTrackPatternCurrent(SequencerDocument& document, int track, int pattern) {
    if (track < 0 || track >= std::ssize(document.tracks) ||
        !kPatternIndexRange.Contains(pattern)) {
        return false;
    }
    if (auto& scenes = document.chordPresets; !scenes.empty()) {
        // An unset scene index counts as the first scene, and one past the end as the last. The
        // clamp needs at least one scene, hence the test for an empty list.
        const int current = std::clamp(document.currentSceneIndex.value_or(0), 0,
                                       static_cast<int>(scenes.size()) - 1);
        auto& patterns = scenes[static_cast<std::size_t>(current)].patterns;
        if (track < std::ssize(patterns)) {
            // Scenes count from 1: index 3 is stored as number 4.
            patterns[static_cast<std::size_t>(track)] = pattern + 1;
        }
    }
    auto indices = document.currentTrackPatternIndices.value_or(std::vector<int>{});
    // The stored indices may be missing or too few, so they are sized to the tracks before one is
    // written.
    indices.resize(document.tracks.size(), 0);
    indices[static_cast<std::size_t>(track)] = pattern;
    document.currentTrackPatternIndices = std::move(indices);
    return true;
}

std::vector<int> LaneStepValues(const LaneDoc& lane, std::size_t step) {
    if (step >= lane.stepValues.size()) {
        return {};
    }
    // An empty or missing list falls through to the step value, so any step that exists yields at
    // least one value. The writer relies on this.
    if (lane.perStepLists && step < lane.stepLists.size() && !lane.stepLists[step].empty()) {
        return lane.stepLists[step];
    }
    return {lane.stepValues[step]};
}

bool HasChordSteps(const LaneDoc& lane) {
    // Lists beyond the last step value belong to no step and do not count.
    const std::size_t steps = std::min(lane.stepValues.size(), lane.stepLists.size());
    return lane.perStepLists &&
           std::ranges::any_of(std::span{lane.stepLists}.first(steps),
                               [](const std::vector<int>& list) { return list.size() > 1; });
}

void EnsureStepLists(LaneDoc& lane) {
    // The exchange sets the flag and returns its old state, so a lane that already has lists keeps
    // them and a second call changes nothing.
    if (std::exchange(lane.perStepLists, true)) {
        return;
    }
    lane.stepLists.clear();
    for (const int value : lane.stepValues) {
        // The braces make a list that holds the value, not a list of that length.
        lane.stepLists.push_back({value});
    }
}

bool IsDefaultLane(const LaneDoc& lane, Lane kind) {
    // Neither the per-step flag nor one-value lists make a difference here, but the number of
    // steps does: 32 default values are not a default lane.
    return lane.lastStep == kDefaultLastStep && lane.stepValues.size() == kMaxSteps &&
           std::ranges::count(lane.stepValues, DefaultStepValue(kind)) == kMaxSteps &&
           !HasChordSteps(lane);
}

}  // namespace kuv
