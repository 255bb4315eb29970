#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/control_target.h"
#include "engine/sequencer/pattern_snapshot.h"

// The editable form of the step sequencer. The records hold any value and any number of elements
// that a file gave them: whoever computes with a number, or indexes with it, clamps it first.

namespace kuv {

inline constexpr int kPatternsPerTrack = 8;
inline constexpr IntRange kPatternIndexRange{0, kPatternsPerTrack - 1};
/// Scenes name their patterns from 1.
inline constexpr IntRange kPatternNumberRange{1, kPatternsPerTrack};
inline constexpr IntRange kSceneIndexRange{0, kSceneCount - 1};
inline constexpr IntRange kAccentColorRange{0, 0xFFFFFF};
inline constexpr std::size_t kMaxSceneNameBytes = 30;

/// The launch grids: a sixteenth, an eighth, a quarter and a bar.
inline constexpr std::array kLaunchResolutions{16, 8, 4, 1};

/// 0xRRGGBB, by track index.
inline constexpr std::array<std::int32_t, kMaxTracks> kTrackColors{0x5394A7, 0xA45B5E, 0x6EA49B,
                                                                   0xAEA892, 0x887A96, 0xCBCACB};

enum class NotesPoolInput { InternalChord, MidiIn };

struct LaneDoc {
    /// The number of steps after which the lane wraps.
    int lastStep = kDefaultLastStep;
    std::vector<int> stepValues;
    /// Whether a step may hold several values, as those of the notes lane do.
    bool perStepLists = false;
    /// With `perStepLists`: every value of each step, beginning with its step value.
    std::vector<std::vector<int>> stepLists;

    bool operator==(const LaneDoc&) const = default;
};

struct PatternDoc {
    std::array<LaneDoc, kLaneCount> lanes;
    Direction direction = Direction::Forward;
    int resolution = kDefaultResolution;

    [[nodiscard]] LaneDoc& operator[](Lane lane) { return lanes[static_cast<int>(lane)]; }
    [[nodiscard]] const LaneDoc& operator[](Lane lane) const {
        return lanes[static_cast<int>(lane)];
    }

    bool operator==(const PatternDoc&) const = default;
};

struct TrackDoc {
    std::string id;
    std::string name;
    bool mute = false;
    bool solo = false;
    int accentColor = 0;  ///< 0xRRGGBB.
    int liveCcA = 0;
    int liveCcB = 0;
    /// What documents had before there were fix lanes. Read, and never written.
    bool chromatic = false;
    int octave = 0;
    int transpose = 0;
    /// Every note also sounds at each of these intervals, in semitones.
    std::vector<int> outputChord;
    bool poly = false;
    int midiOutputChannel = 1;  ///< From 1.
    int midiOutOffsetMs = 0;
    int ccA = 1;
    int ccB = 2;
    ControlTarget controlATarget = ControlTarget::None;
    ControlTarget controlBTarget = ControlTarget::None;
    int portamentoCc = 0;
    int portamentoOnValue = kMaxMidiValue;
    int portamentoOffValue = 0;
    FillMode fillMode = FillMode::CircularOctUp;
    std::vector<PatternDoc> patterns;

    bool operator==(const TrackDoc&) const = default;
};

/// A scene.
struct ChordPreset {
    std::string name;
    /// Takes the place of the notes pool while the scene is selected.
    std::vector<int> chord;
    /// The pattern number, from 1, that the scene chooses for each track.
    std::array<std::optional<int>, kMaxTracks> patterns;

    bool operator==(const ChordPreset&) const = default;
};

/// Always in the current format: the reader upgrades older ones.
struct SequencerDocument {
    NotesPoolInput notesPoolInput = NotesPoolInput::InternalChord;
    std::vector<int> notesPool;
    int swingPercent = kSwingRange.min;
    std::optional<int> currentSceneIndex;
    std::optional<std::vector<int>> currentTrackPatternIndices;
    int sceneLaunchResolution = kLaunchResolutions.front();
    int patternLaunchResolution = kLaunchResolutions.front();
    bool resyncOnNewScene = false;
    std::vector<ChordPreset> chordPresets;
    std::vector<TrackDoc> tracks;

    bool operator==(const SequencerDocument&) const = default;
};

/// What every step of a new lane holds.
[[nodiscard]] int DefaultStepValue(Lane lane) noexcept;

/// 64 default steps, of which 16 play. The notes lane has per-step lists.
[[nodiscard]] LaneDoc MakeDefaultLane(Lane lane);
[[nodiscard]] PatternDoc MakeDefaultPattern();
/// Eight default patterns, a new id and the colour of track `index`.
[[nodiscard]] TrackDoc MakeDefaultTrack(std::string name, int midiOutputChannel, int index);
/// Eight empty scenes, launch grids of one bar, and `trackCount` (clamped to 1..6) default tracks.
[[nodiscard]] SequencerDocument MakeDefaultSequencerDocument(int trackCount = kMaxTracks);

/// Gives every track the entry of `kTrackColors` for its index.
void AssignTrackColors(SequencerDocument& document);

/// The code itself when it is one of `kStepResolutions`, else 16.
[[nodiscard]] int NormalizeResolution(int resolution) noexcept;
/// The value itself when it is one of `kLaunchResolutions`, else 16.
[[nodiscard]] int NormalizeLaunchResolution(int resolution) noexcept;

/// One valid pattern index for each of the first six tracks; 0 where `indices` has none.
[[nodiscard]] std::vector<int> NormalizePatternIndices(std::vector<int> indices,
                                                       std::size_t trackCount);

/// The step's list, or else its one value. Empty for a step that the lane does not have.
[[nodiscard]] std::vector<int> LaneStepValues(const LaneDoc& lane, std::size_t step);

/// The pattern index, from 0, that the scene chooses for each track of the document; 0 where it
/// names none, and for every track when there is no such scene.
[[nodiscard]] std::vector<int> ScenePatternIndices(const SequencerDocument& document, int scene);

/// Makes a scene the current one, as its launch does: every track's current pattern becomes the
/// scene's, and the scene names the first pattern where it named none. False, and nothing changes,
/// when the document has no such scene.
bool MakeSceneCurrent(SequencerDocument& document, int scene);

/// Makes a pattern, 0..7, the track's current one, as its launch does: the current scene names it
/// for the track as well. False, and nothing changes, for a track or a pattern that is no such.
bool MakeTrackPatternCurrent(SequencerDocument& document, int track, int pattern);

/// True when some step holds more than one value.
[[nodiscard]] bool HasChordSteps(const LaneDoc& lane);

/// Gives a lane without per-step lists one list for each step value.
void EnsureStepLists(LaneDoc& lane);

/// True when the lane plays exactly as `MakeDefaultLane(kind)` does.
[[nodiscard]] bool IsDefaultLane(const LaneDoc& lane, Lane kind);

}  // namespace kuv
