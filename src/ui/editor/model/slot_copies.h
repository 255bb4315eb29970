#pragma once

#include <optional>
#include <vector>

#include "document/compile.h"
#include "document/slot_clipboard.h"

// Copying and clearing a slot, and the sequencer track of the same number that goes with it.

namespace kuv::vst3 {

/// `source` takes the slot's place, but the slot keeps its channel, key, mute and solo. A default
/// `SlotPreset` clears the slot.
void ReplaceSlot(SlotPreset& slot, SlotPreset source);

/// By scene: the pattern number that it chooses for the track.
[[nodiscard]] std::vector<std::optional<int>> CollectScenePatterns(
    const SequencerDocument& document, int track);

/// Nothing for a track that does not exist.
[[nodiscard]] std::optional<ClipboardTrack> CopyOfTrack(const SequencerDocument& document,
                                                        int track);

/// Gives the track the source's patterns, chord, lane targets and patterns by scene, and selects
/// the pattern that the current scene chooses. False for a track that does not exist.
bool PasteTrackIntoDocument(SequencerDocument& document, PatternSelection& selection,
                            const ClipboardTrack& source, int track);

/// Empties the track's patterns, takes it out of every scene and selects its first pattern. False
/// for a track that does not exist.
bool ClearTrack(SequencerDocument& document, PatternSelection& selection, int track);

}  // namespace kuv::vst3
