#include "factory/preset_builder.h"

#include <algorithm>
#include <cstdint>

#include "document/combined_document.h"
#include "ui/editor/model/sample_files.h"

namespace kuv::factory {
namespace {

namespace fs = std::filesystem;

/// Velocities of the hit characters.
int HitVelocity(char hit) {
    switch (hit) {
        case 'X':
            return 120;
        case 'x':
            return 96;
        case 'o':
            return 70;
        case '-':
            return 44;
        default:
            return 0;
    }
}

/// An identifier of the usual form that stays the same from build to build, so that the factory
/// files do too: FNV-1a hashes of `seed`, as upper-case hexadecimal digits.
std::string StableId(std::string_view seed, bool uuid) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string id;
    std::uint64_t hash = 0xcbf29ce484222325;
    for (int round = 0; id.size() < 36; ++round) {
        for (const char c : seed) {
            hash = (hash ^ static_cast<unsigned char>(c) ^ round) * 0x100000001b3;
        }
        for (int nibble = 0; nibble < 16 && id.size() < 36; ++nibble) {
            if (id.size() == 8 || id.size() == 13 || id.size() == 18 || id.size() == 23) {
                id += '-';
            }
            id += kDigits[(hash >> (nibble * 4)) & 0xF];
        }
    }
    if (uuid) {
        id[14] = '4';
        id[19] = kDigits[8 + (hash & 3)];
    }
    return id;
}

void ApplySlotRecipe(const SlotRecipe& recipe, SlotPreset& slot) {
    slot.root_key = KitSampleOf(recipe.part).rootKey;
    slot.output_level = recipe.level;
    slot.output_pan = recipe.pan;
    slot.env_attack = recipe.attack;
    slot.env_release = recipe.release;
    slot.filter_lpf = recipe.lowPass;
    slot.filter_lpf_reso = recipe.lowPassResonance;
    slot.voice_mode = recipe.voiceMode;
    slot.loop_mode = recipe.loop ? LoopMode::Forward : LoopMode::Off;
}

/// The recipe's mark for this step; a text shorter than the pattern is "." beyond its end.
char MarkAt(std::string_view text, int step) {
    return step < static_cast<int>(text.size()) ? text[step] : '.';
}

int OctaveOf(char mark) {
    return mark == '+' ? 1 : mark == '-' ? -1 : 0;
}

TieMode TieOf(char mark) {
    return mark == '~' ? TieMode::Hold : mark == '/' ? TieMode::Glide : TieMode::Off;
}

/// A voicing plays the same chord on every step; otherwise each step has one digit or none.
std::vector<int> StepNotes(const PatternRecipe& recipe, int step) {
    std::vector<int> notes;
    if (!recipe.voicing.empty()) {
        for (const char index : recipe.voicing) {
            notes.push_back(index - '0');
        }
    } else {
        const char index = MarkAt(recipe.notes, step);
        notes.push_back(index >= '0' && index <= '9' ? index - '0' : 0);
    }
    return notes;
}

void FillPattern(const PatternRecipe& recipe, PatternDoc& pattern) {
    pattern.resolution = recipe.resolution;
    pattern.direction = recipe.direction;
    const int steps = static_cast<int>(recipe.hits.size());
    for (LaneDoc& lane : pattern.lanes) {
        lane.lastStep = steps;
    }
    for (int step = 0; step < steps; ++step) {
        const int velocity = HitVelocity(recipe.hits[step]);
        pattern[Lane::Gate].stepValues[step] = velocity > 0 ? 1 : 0;
        pattern[Lane::Velocity].stepValues[step] = velocity > 0 ? velocity : 100;
        pattern[Lane::Length].stepValues[step] = recipe.lengthPercent;
        pattern[Lane::Octave].stepValues[step] = OctaveOf(MarkAt(recipe.octaves, step));
        pattern[Lane::Tie].stepValues[step] = static_cast<int>(TieOf(MarkAt(recipe.ties, step)));
        LaneDoc& noteLane = pattern[Lane::Notes];
        noteLane.stepLists[step] = StepNotes(recipe, step);
        noteLane.stepValues[step] = noteLane.stepLists[step].front();
    }
}

}  // namespace

fs::path KitSamplePath(const fs::path& factoryRoot, const KitSample& sample) {
    return factoryRoot / fs::path{sample.folder} / (std::string{sample.name} + ".wav");
}

std::optional<PresetDocument> BuildPreset(const PresetRecipe& recipe, const fs::path& factoryRoot) {
    PresetDocument preset = MakeInitialPreset();
    preset.preset_name = recipe.name;
    preset.master_output_db = recipe.masterOutputDb;
    for (int index = 0; index < kSlotCount; ++index) {
        SlotPreset& slot = preset.slots[index];
        const KitSample& sample = KitSampleOf(recipe.slots[index].part);
        const auto loaded =
            vst3::ImportSampleFile(slot, KitSamplePath(factoryRoot, sample), WavChannel::Left);
        if (loaded != vst3::SampleLoadResult::Loaded) {
            return std::nullopt;
        }
        // Where this machine keeps the file means nothing where the preset is opened.
        slot.sample_path.clear();
        slot.sample_id = StableId(std::string{recipe.name} + "/" + std::to_string(index), false);
        ApplySlotRecipe(recipe.slots[index], slot);
    }
    return preset;
}

SequencerDocument BuildSequencer(const PresetRecipe& recipe) {
    SequencerDocument sequencer = MakeDefaultSequencerDocument(kMaxTracks);
    sequencer.swingPercent = recipe.swingPercent;
    for (int index = 0; index < kMaxTracks; ++index) {
        const TrackRecipe& trackRecipe = recipe.tracks[index];
        TrackDoc& track = sequencer.tracks[index];
        track.id = StableId(std::string{recipe.name} + "/track " + std::to_string(index), true);
        track.name = trackRecipe.name;
        track.octave = trackRecipe.octave;
        for (std::size_t pattern = 0; pattern < trackRecipe.patterns.size(); ++pattern) {
            FillPattern(trackRecipe.patterns[pattern], track.patterns[pattern]);
        }
        // Melodic tracks read the chord at every step of every pattern, the empty ones too, so
        // that whatever is added to them follows the scenes. The others keep fixed steps, which
        // play note 60, the samples' own pitch.
        if (trackRecipe.melodic) {
            for (PatternDoc& pattern : track.patterns) {
                std::ranges::fill(pattern[Lane::Fix].stepValues, 0);
            }
        }
    }
    sequencer.chordPresets.resize(std::max(sequencer.chordPresets.size(), recipe.scenes.size()));
    for (std::size_t scene = 0; scene < recipe.scenes.size(); ++scene) {
        ChordPreset& chord = sequencer.chordPresets[scene];
        chord.name = recipe.scenes[scene].name;
        chord.chord = recipe.scenes[scene].chord;
        for (int track = 0; track < kMaxTracks; ++track) {
            chord.patterns[track] = recipe.scenes[scene].patterns[track];
        }
    }
    // A new instance plays what the first scene chooses, as if it had just been launched.
    const SceneRecipe& first = recipe.scenes.front();
    sequencer.currentSceneIndex = 0;
    sequencer.notesPool = first.chord;
    sequencer.currentTrackPatternIndices.emplace();
    for (const int number : first.patterns) {
        sequencer.currentTrackPatternIndices->push_back(number - 1);
    }
    return sequencer;
}

std::optional<std::string> BuildPresetFile(const PresetRecipe& recipe,
                                           const fs::path& factoryRoot) {
    const auto preset = BuildPreset(recipe, factoryRoot);
    if (!preset) {
        return std::nullopt;
    }
    const SequencerDocument sequencer = BuildSequencer(recipe);
    return BuildDocumentJson(*preset, "", &sequencer, std::nullopt, true);
}

}  // namespace kuv::factory
