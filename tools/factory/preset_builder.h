#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "document/preset_document.h"
#include "document/sequencer_document.h"
#include "factory/kit.h"

// Factory presets described as small tables, and made into the documents that the instrument
// saves. Pattern texts have one character per step:
//   hits     '.' rest, '-' ghost, 'o' soft, 'x' normal, 'X' accent
//   notes    an index into the scene's chord, '0' to '9'; indices past the chord climb octaves
//   octaves  '+' one up, '-' one down, anything else stays
//   ties     '~' held until the next note, '/' held and glided into it

namespace kuv::factory {

struct PatternRecipe {
    std::string_view hits;
    std::string_view notes = {};
    std::string_view octaves = {};
    std::string_view ties = {};
    /// When not empty, every step that plays sounds these chord indices together.
    std::string_view voicing = {};
    int resolution = kDefaultResolution;
    int lengthPercent = 75;
    Direction direction = Direction::Forward;
};

struct TrackRecipe {
    std::string_view name;
    /// Melodic tracks take their notes from the scene's chord; the others play the slot's sample
    /// at its own pitch.
    bool melodic = false;
    int octave = 0;
    std::vector<PatternRecipe> patterns;
};

/// The slot's sample and the settings that differ from a new slot's.
struct SlotRecipe {
    KitPart part;
    int level = 80;
    int pan = 50;
    int attack = 0;
    int release = 18;
    int lowPass = 100;
    int lowPassResonance = 0;
    VoiceMode voiceMode = VoiceMode::Poly;
    bool loop = false;
};

struct SceneRecipe {
    std::string_view name;
    std::vector<int> chord;
    /// The pattern number, from 1, of each track.
    std::array<int, kMaxTracks> patterns{1, 1, 1, 1, 1, 1};
};

struct PresetRecipe {
    std::string_view name;
    int masterOutputDb = 0;
    int swingPercent = kSwingRange.min;
    std::array<SlotRecipe, kSlotCount> slots;
    std::array<TrackRecipe, kMaxTracks> tracks;
    std::vector<SceneRecipe> scenes;
};

/// The factory presets.
[[nodiscard]] const std::vector<PresetRecipe>& FactoryPresetRecipes();

/// The path of a kit sample's file inside the factory content root.
[[nodiscard]] std::filesystem::path KitSamplePath(const std::filesystem::path& factoryRoot,
                                                  const KitSample& sample);

/// Each slot gets its sample as a user's load from the factory folder would give it. Empty when a
/// sample cannot be read.
[[nodiscard]] std::optional<PresetDocument> BuildPreset(const PresetRecipe& recipe,
                                                        const std::filesystem::path& factoryRoot);
[[nodiscard]] SequencerDocument BuildSequencer(const PresetRecipe& recipe);

/// The text of the preset's file, as the preset browser saves it.
[[nodiscard]] std::optional<std::string> BuildPresetFile(const PresetRecipe& recipe,
                                                         const std::filesystem::path& factoryRoot);

}  // namespace kuv::factory
