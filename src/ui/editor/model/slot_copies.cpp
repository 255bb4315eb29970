/*
 * Copies, pastes and clears a slot's settings and the sequencer track beside it. What a track
 * plays is held in two places, its own patterns and one choice per scene, so the track functions
 * treat both. Pasting and clearing finish by moving the pattern selection, which the editor and
 * the document each hold.
 */
#include "ui/editor/model/slot_copies.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kuv::vst3 {
namespace {

bool IsTrackIndex(int track) {
    return track >= 0 && track < kMaxTracks;
}

bool HasTrack(const SequencerDocument& document, int track) {
    // The size test alone would let a negative track through.
    return IsTrackIndex(track) && track < std::ssize(document.tracks);
}

/// The document keeps the selection too, or a reopened editor would show another pattern than the
/// one that plays.
void SelectPattern(SequencerDocument& document, PatternSelection& selection, int track,
                   int pattern) {
    selection.patternIndex[track] = pattern;
    document.currentTrackPatternIndices = NormalizePatternIndices(
        {selection.patternIndex.begin(), selection.patternIndex.end()}, document.tracks.size());
}

/// The index of the pattern that the current scene chooses for the track, or 0.
int CurrentScenePattern(const SequencerDocument& document, int track) {
    if (document.chordPresets.empty()) {
        return 0;
    }
    // The empty case has returned above, so lastScene is at least 0, as std::clamp needs.
    const int lastScene = static_cast<int>(document.chordPresets.size()) - 1;
    const int scene = std::clamp(document.currentSceneIndex.value_or(0), 0, lastScene);
    // Scenes hold pattern numbers from 1, the selection holds indices from 0; a scene without a
    // choice counts as number 1.
    return kPatternNumberRange.Clamp(document.chordPresets[scene].patterns[track].value_or(1)) - 1;
}

}  // namespace

void ReplaceSlot(SlotPreset& slot, SlotPreset source) {
    // The kept fields go into the by-value source first, so one assignment can replace everything
    // else.
    source.channel = slot.channel;
    source.key = slot.key;
    source.mute = slot.mute;
    source.solo = slot.solo;
    slot = std::move(source);
}

std::vector<std::optional<int>> CollectScenePatterns(const SequencerDocument& document, int track) {
    std::vector<std::optional<int>> patterns;
    for (const ChordPreset& scene : document.chordPresets) {
        // A track out of range still gives one empty entry per scene, so positions go on matching
        // scenes.
        patterns.push_back(IsTrackIndex(track) ? scene.patterns[track] : std::nullopt);
    }
    return patterns;
}

std::optional<ClipboardTrack> CopyOfTrack(const SequencerDocument& document, int track) {
    if (!HasTrack(document, track)) {
        return std::nullopt;
    }
    return ClipboardTrack{document.tracks[track], CollectScenePatterns(document, track)};
}

bool PasteTrackIntoDocument(SequencerDocument& document, PatternSelection& selection,
                            const ClipboardTrack& source, int track) {
    if (!HasTrack(document, track)) {
        return false;
    }
    TrackDoc& target = document.tracks[track];
    target.patterns = source.track.patterns;
    target.outputChord = source.track.outputChord;
    target.controlATarget = source.track.controlATarget;
    target.controlBTarget = source.track.controlBTarget;

    // Scenes are matched by position: with 8 here and 5 in the source, the last 3 keep their
    // choice.
    const std::size_t scenes = std::min(document.chordPresets.size(), source.scenePatterns.size());
    for (std::size_t scene = 0; scene < scenes; ++scene) {
        document.chordPresets[scene].patterns[track] = source.scenePatterns[scene];
    }
    // Must follow the loop, because it reads the choice just pasted into the current scene.
    SelectPattern(document, selection, track, CurrentScenePattern(document, track));
    return true;
}

bool ClearTrack(SequencerDocument& document, PatternSelection& selection, int track) {
    if (!HasTrack(document, track)) {
        return false;
    }
    // The number of patterns stays, as do the track's chord and lane targets.
    std::ranges::fill(document.tracks[track].patterns, MakeDefaultPattern());
    for (ChordPreset& scene : document.chordPresets) {
        scene.patterns[track].reset();
    }
    SelectPattern(document, selection, track, 0);
    return true;
}

}  // namespace kuv::vst3
