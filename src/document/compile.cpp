/*
 * Turns a sequencer document, whose lists may have any length, into the fixed-size snapshots and
 * encoded records that the engine takes. `CompilePatternSnapshot` does the main work: it picks one
 * pattern per track from a selection and compiles that track lane by lane. The live record and the
 * scene records differ only in the selection they pass to it.
 */
#include "document/compile.h"

#include <algorithm>
#include <span>

#include "document/sequencer_reader.h"
#include "engine/copy_fitting.h"

namespace kuv {
namespace {

/// Null when the selection uses no scene, or one that the document does not have.
const ChordPreset* SelectedScene(const SequencerDocument& document,
                                 const PatternSelection& selection) {
    const bool exists =
        selection.chordPreset >= 0 && selection.chordPreset < std::ssize(document.chordPresets);
    return selection.useChordPreset && exists ? &document.chordPresets[selection.chordPreset]
                                              : nullptr;
}

/// Never negative, but possibly beyond the track's patterns.
int SelectedPatternIndex(const PatternSelection& selection, const ChordPreset* scene, int track) {
    if (scene && scene->patterns[track]) {
        return std::max(*scene->patterns[track], 1) - 1;
    }
    if (scene && selection.firstPatternByDefault) {
        return 0;
    }
    return std::max(selection.patternIndex[track], 0);
}

// Gate values pass through as stored, even outside the lane's range. A control lane without a
// target gives 0 for every step, with no bias added.
int CompileStep(const TrackDoc& track, Lane lane, int value) {
    const int clamped = LaneValueRange(lane).Clamp(value);
    switch (lane) {
        case Lane::Gate:
            return value;
        case Lane::Fix:
            return value != 0 ? 1 : 0;
        case Lane::CcA:
            return track.controlATarget == ControlTarget::None ? 0 : clamped + kControlStepBias;
        case Lane::CcB:
            return track.controlBTarget == ControlTarget::None ? 0 : clamped + kControlStepBias;
        default:
            return clamped;
    }
}

void CompileLane(const TrackDoc& track, const LaneDoc& source, Lane lane, TrackSnapshot& compiled) {
    LaneSteps& steps = compiled.Steps(lane);
    // Unlike the steps of a new fix lane, those that a short one lacks are not fixed.
    steps.fill(lane == Lane::Fix ? 0 : DefaultStepValue(lane));
    // Filling comes before copying: a short lane keeps the fill in its remaining steps, and those
    // go through `CompileStep` like the others.
    CopyFitting(source.stepValues, steps);
    for (int& value : steps) {
        value = CompileStep(track, lane, value);
    }
    if (lane != Lane::Fix) {
        compiled.LastStep(lane) = kLastStepRange.Clamp(source.lastStep);
    }
}

/// A step keeps only as many notes as can all sound together with the output chord.
void CompileStepNotes(const LaneDoc& lane, TrackSnapshot& compiled) {
    // Each note sounds with the whole output chord, so with a chord of two notes a step may keep a
    // third of `kMaxStepNotes`, rounded down. `outputChordCount` must be set before this runs.
    const int noteLimit = kMaxStepNotes / (compiled.outputChordCount + 1);
    for (int step = 0; step < kMaxSteps; ++step) {
        const std::span notes{compiled.stepNotes[step]};
        // A step without notes still counts as one: the value that the snapshot already held in
        // front, clamped below.
        const int count =
            std::max(CopyFitting(LaneStepValues(lane, step), notes.first(noteLimit)), 1);
        for (int& note : notes.first(count)) {
            note = LaneValueRange(Lane::Notes).Clamp(note);
        }
        // Unused places repeat the first note; with two notes kept, the third place and those
        // after it hold the first note again, and the count stays 2.
        std::ranges::fill(notes.subspan(count), notes.front());
        compiled.noteSteps[step] = notes.front();
        compiled.stepNoteCounts[step] = count;
    }
}

/// Leaves `portamentoCc` at 0: patterns send no portamento controller, whatever the track says.
void CompileTrack(const TrackDoc& track, const PatternDoc& pattern, TrackSnapshot& compiled) {
    // Zero and negative resolutions become 1; there is no upper limit here.
    compiled.resolution = std::max(pattern.resolution, 1);
    compiled.direction = pattern.direction;
    // The document counts channels from 1 and the snapshot from 0: channel 10 becomes 9.
    compiled.midiChannel = kChannelNumberRange.Clamp(track.midiOutputChannel) - 1;
    compiled.controlATarget = static_cast<int>(track.controlATarget);
    compiled.controlBTarget = static_cast<int>(track.controlBTarget);
    compiled.portamentoOnValue = kMidiDataRange.Clamp(track.portamentoOnValue);
    compiled.portamentoOffValue = kMidiDataRange.Clamp(track.portamentoOffValue);
    compiled.fillEmpty = track.fillMode;
    compiled.octave = kTrackOctaveRange.Clamp(track.octave);
    compiled.transpose = kTransposeRange.Clamp(track.transpose);
    compiled.outputChordCount = CopyFitting(track.outputChord, compiled.outputChord);
    for (const Lane lane : kAllLanes) {
        CompileLane(track, pattern[lane], lane, compiled);
    }
    CompileStepNotes(pattern[Lane::Notes], compiled);
}

}  // namespace

PatternSelection InitialSelection(const SequencerDocument& document) {
    PatternSelection selection;
    if (document.currentTrackPatternIndices) {
        // A negative index may be copied here; `SelectedPatternIndex` raises it to 0.
        CopyFitting(*document.currentTrackPatternIndices, selection.patternIndex);
    }
    return selection;
}

PatternSnapshot CompilePatternSnapshot(const SequencerDocument& document,
                                       const PatternSelection& selection, int maxTracks) {
    // `maxTracks` is clamped while it is still signed; as an unsigned size, a negative value would
    // turn into a huge one.
    const auto tracks = std::span{document.tracks}.first(
        std::min<std::size_t>(document.tracks.size(), std::clamp(maxTracks, 0, kMaxTracks)));
    // Looks only at the tracks that are kept, so a solo on a track past the limit mutes nothing.
    const bool anySolo = std::ranges::any_of(tracks, &TrackDoc::solo);
    const ChordPreset* scene = SelectedScene(document, selection);

    PatternSnapshot snapshot;
    snapshot.trackCount = static_cast<int>(tracks.size());
    snapshot.swingPercent = kSwingRange.Clamp(document.swingPercent);
    // A scene's chord replaces the document's notes pool, even when the chord is empty.
    snapshot.notesPoolCount =
        CopyFitting(scene ? scene->chord : document.notesPool, snapshot.notesPool);
    for (int index = 0; index < snapshot.trackCount; ++index) {
        const TrackDoc& track = tracks[index];
        // Such a track keeps the snapshot's defaults but still counts in `trackCount`, so the
        // later tracks keep their places. It also must not reach the `size() - 1` below, which
        // would wrap around.
        if (track.patterns.empty()) {
            continue;
        }
        // An index past the end takes the last pattern: 7 in a track of three patterns gives 2.
        const auto pattern = std::min<std::size_t>(SelectedPatternIndex(selection, scene, index),
                                                   track.patterns.size() - 1);
        CompileTrack(track, track.patterns[pattern], snapshot.tracks[index]);
        // While any track is solo, the mute switches are ignored: a track that is both muted and
        // solo sounds.
        snapshot.tracks[index].mute = anySolo ? !track.solo : track.mute;
    }
    return snapshot;
}

PatternRecord CompileLiveRecord(const SequencerDocument& document) {
    return EncodePatternRecord(CompilePatternSnapshot(document, InitialSelection(document)));
}

PatternRecord CompileSceneRecord(const SequencerDocument& document, int scene) {
    const PatternSelection selection{.chordPreset = scene, .useChordPreset = true};
    return EncodePatternRecord(CompilePatternSnapshot(document, selection));
}

CompiledScenes CompileDocument(const SequencerDocument& document) {
    CompiledScenes scenes;
    scenes.resolution = NormalizeLaunchResolution(document.sceneLaunchResolution);
    scenes.scene = kSceneIndexRange.Clamp(document.currentSceneIndex.value_or(0));
    // Scenes past `kSceneCount` are dropped, and places without a scene keep their initial
    // records.
    for (int scene = 0; scene < kSceneCount && scene < std::ssize(document.chordPresets); ++scene) {
        scenes.records[scene] = CompileSceneRecord(document, scene);
    }
    return scenes;
}

bool LoadStepsJson(std::string_view text, CompiledScenes& scenes) {
    SequencerDocument document;
    if (SequencerDocumentFromText(text, document) != ReadResult::Ok) {
        // `scenes` is untouched on failure, so the caller keeps what it had.
        return false;
    }
    scenes = CompileDocument(document);
    return true;
}

}  // namespace kuv
