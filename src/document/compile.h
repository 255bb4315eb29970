#pragma once

#include <array>
#include <string_view>

#include "document/sequencer_document.h"
#include "engine/sequencer/compiled_scenes.h"

// Flattens a sequencer document into what the engine plays. Nothing here fails on a document:
// values are clamped, and what is missing takes its default. Not for the audio thread.

namespace kuv {

/// Which pattern each track plays, and where the notes come from.
struct PatternSelection {
    std::array<int, kMaxTracks> patternIndex{};
    int chordPreset = 0;
    /// The scene `chordPreset` supplies the notes, and the patterns that it names.
    bool useChordPreset = false;
    /// A track for which that scene names no pattern plays its first, not its `patternIndex`.
    bool firstPatternByDefault = true;

    bool operator==(const PatternSelection&) const = default;
};

/// What a document plays when it has just been read: its current track patterns, and no scene.
[[nodiscard]] PatternSelection InitialSelection(const SequencerDocument& document);

[[nodiscard]] PatternSnapshot CompilePatternSnapshot(const SequencerDocument& document,
                                                     const PatternSelection& selection,
                                                     int maxTracks = kMaxTracks);

/// The live pattern of a document that has just been read; see `InitialSelection`.
[[nodiscard]] PatternRecord CompileLiveRecord(const SequencerDocument& document);

/// What a scene plays when it is launched.
[[nodiscard]] PatternRecord CompileSceneRecord(const SequencerDocument& document, int scene);

/// One record for each of the first eight scenes.
[[nodiscard]] CompiledScenes CompileDocument(const SequencerDocument& document);

/// Reads a sequencer document and compiles it. False, and `scenes` is as it was, when the reader
/// refuses the text.
[[nodiscard]] bool LoadStepsJson(std::string_view text, CompiledScenes& scenes);

}  // namespace kuv
