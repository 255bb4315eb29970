/*
 * Turns JSON of any supported version into a SequencerDocument in the current form. The version is
 * parsed first and passed down to each track, whose patterns are read and then upgraded step by
 * step. The helpers return false at the first value they cannot accept, and that failure travels
 * up through chained conditions to the public functions. These read into a local object and move
 * it to the caller's only on success, so half-read data stays inside.
 */
#include "document/sequencer_reader.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "document/choice_names.h"
#include "document/identifiers.h"
#include "document/json.h"
#include "document/sequencer_format.h"
#include "document/text.h"
#include "document/utf8.h"

namespace kuv {
namespace {

using namespace sequencer_format;

// The versions that brought a change for which older documents need an upgrade.
constexpr int kFirstVersion = 1;
// Older documents get their track colours by index, whatever colours they hold.
constexpr int kTrackColorsVersion = 3;
// The notes lane of older documents gets a list for each step.
constexpr int kStepListsVersion = 4;
// In older documents any tie value other than 0 means a glide.
constexpr int kHoldTieVersion = 6;
// Older documents may have no fix lane; their chromatic flag then supplies its values.
constexpr int kFixLaneVersion = 7;

std::optional<int> ParseVersion(std::string_view text) {
    if (text.empty()) {
        return kFirstVersion;
    }
    // Needs the test above, since substr(1) throws on an empty text.
    const std::string_view digits = text.substr(1);
    if (ToLowerAscii(text.substr(0, 1)) != "v" || !IsDecimalDigits(digits)) {
        return std::nullopt;
    }
    int version = 0;  // Stays 0 when the number is too large.
    std::from_chars(digits.data(), digits.data() + digits.size(), version);
    // Zero lies outside the range, so a number too large to parse is refused just like v0 or v15.
    return ChoiceWithin({kFirstVersion, kCurrentVersion}, version);
}

/// Replaces `elements` by those of `array`. False when that is no array, or `read` refuses one.
template <typename Element, typename Read>
bool ReadArray(const Json* array, std::vector<Element>& elements, Read read) {
    // A null pointer fails too, which is what makes an array required when a caller passes on a
    // lookup that found nothing.
    if (!array || !array->is_array()) {
        return false;
    }
    elements.clear();
    // Each element is appended with its defaults and then filled in place. Reading stops at the
    // first refusal, with the refused element still in the vector, so callers must heed the
    // result.
    return std::ranges::all_of(
        *array, [&](const Json& value) { return read(value, elements.emplace_back()); });
}

bool ReadInts(const Json* array, std::vector<int>& numbers) {
    return ReadArray(array, numbers, [](const Json& value, int& number) {
        // The two lines judge differently: an integer that AsInt has no value for is kept as 0,
        // whereas a fraction, a string or a null refuses the whole array.
        number = AsInt(value).value_or(0);
        return value.is_number_integer();
    });
}

template <typename Choice>
bool ReadChoice(const Json& object, std::string_view key, ChoiceNames names, Choice& field) {
    const auto choice = ParseChoice<Choice>(names, FindString(object, key).value_or(""));
    // An unknown name leaves the field as it was. The result reports it, and the caller decides
    // whether that matters: a direction may be unknown, a fill mode may not.
    field = choice.value_or(field);
    return choice.has_value();
}

bool ReadStepList(const Json& value, std::vector<int>& list) {
    if (!ReadInts(&value, list)) {
        return false;
    }
    // LaneFromJson takes the first element of each list, so no list may stay empty.
    if (list.empty()) {
        list = {0};
    }
    return true;
}

bool LaneFromJson(const Json& value, LaneDoc& lane) {
    // The lane arrives holding defaults. Without this reset the step values read below would be
    // appended to the default ones.
    lane = {};
    const Json* steps = FindArray(value, "steps");
    if (!ReadJsonInt(value, "lastStep", lane.lastStep) || !steps) {
        return false;
    }
    // The first step decides the form for the whole lane, and a mix of numbers and lists is then
    // refused. The test for an empty array comes first because front() needs an element.
    lane.perStepLists = steps->empty() || steps->front().is_array();
    if (!lane.perStepLists) {
        return ReadInts(steps, lane.stepValues);
    }
    if (!ReadArray(steps, lane.stepLists, ReadStepList)) {
        return false;
    }
    // The step values mirror the head of each list: [[60, 64], []] gives the lists {60, 64} and
    // {0}, and the step values 60 and 0.
    for (const std::vector<int>& list : lane.stepLists) {
        lane.stepValues.push_back(list.front());
    }
    return true;
}

bool ReadNamedLane(const Json& name, const Json& value, PatternDoc& pattern) {
    if (!name.is_string()) {
        return false;
    }
    // An unknown lane name is refused, not skipped, and so fails the document. When a name comes
    // twice, the later lane replaces the earlier.
    const auto lane = ParseChoice<Lane>(kLaneNames, name.get_ref<const std::string&>());
    return lane && LaneFromJson(value, pattern[*lane]);
}

/// `lanes` is an object keyed by name, or an array of names that alternate with lanes.
bool ReadLanes(const Json& lanes, PatternDoc& pattern) {
    if (lanes.is_object()) {
        for (const auto& [name, value] : lanes.items()) {
            if (!ReadNamedLane(name, value, pattern)) {
                return false;
            }
        }
        return true;
    }
    // The loop below reads pairs, so an odd count would take it past the end.
    if (!lanes.is_array() || lanes.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < lanes.size(); i += 2) {
        if (!ReadNamedLane(lanes[i], lanes[i + 1], pattern)) {
            return false;
        }
    }
    return true;
}

/// Lanes that `value` leaves out stay as they are.
bool PatternFromJson(const Json& value, PatternDoc& pattern) {
    // The result is ignored on purpose of leniency: an unknown direction keeps the one the pattern
    // came with. Of the three keys only the lanes are required.
    ReadChoice(value, "direction", kDirectionNames, pattern.direction);
    pattern.resolution =
        NormalizeResolution(FindInt(value, "resolution").value_or(kDefaultResolution));
    const Json* lanes = FindMember(value, "lanes");
    return lanes && ReadLanes(*lanes, pattern);
}

void SetNonZeroSteps(LaneDoc& lane, int replacement) {
    std::ranges::replace_if(
        lane.stepValues, [](int value) { return value != 0; }, replacement);
}

void UpgradeTieValues(PatternDoc& pattern) {
    SetNonZeroSteps(pattern[Lane::Tie], static_cast<int>(TieMode::Glide));
}

void UpgradeFixLane(PatternDoc& pattern) {
    LaneDoc& fix = pattern[Lane::Fix];
    SetNonZeroSteps(fix, 1);
    // Added steps are 0, and steps beyond the maximum are cut.
    fix.stepValues.resize(kMaxSteps);
    // The fix lane wraps where the notes lane does, whatever last step it was read with.
    fix.lastStep = kLastStepRange.Clamp(pattern[Lane::Notes].lastStep);
}

// Each test looks at the version the document came with, so the upgrades add up: version 3 goes
// through all three, version 5 through the last two, and version 7 through none.
void UpgradeTrack(TrackDoc& track, int version) {
    for (PatternDoc& pattern : track.patterns) {
        if (version < kStepListsVersion) {
            EnsureStepLists(pattern[Lane::Notes]);
        }
        if (version < kHoldTieVersion) {
            UpgradeTieValues(pattern);
        }
        if (version < kFixLaneVersion) {
            UpgradeFixLane(pattern);
        }
    }
    // For older versions ReadPatterns has already turned the flag into fix steps, so it is cleared
    // here. This has to run after the patterns are read.
    track.chromatic = track.chromatic && version >= kFixLaneVersion;
}

bool ReadPatterns(const Json& value, int version, TrackDoc& track) {
    // The starting point for each pattern, which decides what a lane missing from the file means.
    PatternDoc unwritten = MakeDefaultPattern();
    if (version < kFixLaneVersion) {
        // Before fix lanes, the flag spoke for the whole track: a missing fix lane becomes all 1
        // when it is set and all 0 otherwise. The flag must have been read by now.
        std::ranges::fill(unwritten[Lane::Fix].stepValues, track.chromatic ? 1 : 0);
    }
    const std::optional<int> trackResolution = FindInt(value, "resolution");
    const auto readPattern = [&](const Json& element, PatternDoc& pattern) {
        // Copied before reading, so that lanes absent from the element keep these values.
        pattern = unwritten;
        const bool isValid = PatternFromJson(element, pattern);
        // A resolution on the track overrides that of each pattern. If it is not a listed one, the
        // default applies, not the pattern's own.
        pattern.resolution = NormalizeResolution(trackResolution.value_or(pattern.resolution));
        return isValid;
    };
    return ReadArray(FindMember(value, "patterns"), track.patterns, readPattern);
}

// Nothing here can refuse a track. It runs before the patterns because they depend on the
// chromatic flag.
void ReadOptionalTrackKeys(const Json& value, TrackDoc& track) {
    // An empty id gets its own now, as a missing one does, and keeps it from save to save.
    if (!ReadJsonString(value, "id", track.id) || track.id.empty()) {
        track.id = GenerateUuid();
    }
    ReadJsonBool(value, "chromatic", track.chromatic);
    for (const auto& field : kFlags) {
        ReadJsonBool(value, field.key, track.*field.value);
    }
    // The older key for the colour; the table below holds the one that overrides it.
    track.accentColor = FindInt(value, "accentColorHex").value_or(kTrackColors.front());
    for (const auto& field : kClampedInts) {
        int& number = track.*field.value;
        // A missing key falls back to the member's present value, which is its default or, for the
        // colour, the one from the older key. That fallback is clamped as well.
        number = field.range.Clamp(FindInt(value, field.key).value_or(number));
    }
}

bool TrackFromJson(const Json& value, int version, TrackDoc& track) {
    ReadOptionalTrackKeys(value, track);
    const auto readInt = [&](const auto& field) {
        return ReadJsonInt(value, field.key, track.*field.value);
    };
    const auto readTarget = [&](const auto& field) {
        return !FindMember(value, field.key) ||
               ReadChoice(value, field.key, kControlTargetNames, track.*field.value);
    };
    // The chain stops at the first failure, leaving the later fields unread. Upgrades follow only
    // when all of it succeeded.
    const bool isValid = ReadJsonString(value, "name", track.name) &&
                         std::ranges::all_of(kRequiredInts, readInt) &&
                         std::ranges::all_of(kControlTargets, readTarget) &&
                         ReadInts(FindMember(value, "outputChord"), track.outputChord) &&
                         ReadChoice(value, "fillEmpty", kFillModeNames, track.fillMode) &&
                         ReadPatterns(value, version, track);
    if (isValid) {
        UpgradeTrack(track, version);
    }
    return isValid;
}

// Lets an explicit null count as a missing key.
const Json* FindUnlessNull(const Json& object, std::string_view key) {
    const Json* member = FindMember(object, key);
    return member && !member->is_null() ? member : nullptr;
}

bool ReadPatternChoices(const Json& array, ChordPreset& preset) {
    std::vector<std::optional<int>> choices;
    const bool isValid = ReadArray(&array, choices, [](const Json& value, auto& choice) {
        // A number outside 1..8 becomes no choice without failing the scene, but a string or a
        // fraction fails it: [3, null, 9] reads as 3, none, none.
        choice = ChoiceWithin(kPatternNumberRange, AsInt(value));
        return value.is_null() || value.is_number_integer();
    });
    // The target is a fixed array. Sizing the choices to it fills a short list with empty ones and
    // keeps a long list from being copied past the end.
    choices.resize(preset.patterns.size());
    std::ranges::copy(choices, preset.patterns.begin());
    return isValid;
}

bool ChordPresetFromJson(const Json& value, ChordPreset& preset) {
    // A scene may also be a bare array of notes. Anything else that is not an object is refused by
    // ReadInts.
    if (!value.is_object()) {
        return ReadInts(&value, preset.chord);
    }
    if (FindMember(value, "name") && !ReadJsonString(value, "name", preset.name)) {
        return false;
    }
    // Trimmed again after the cut, which may end on a blank, so that the name reads back the same.
    constexpr std::string_view kBlanks = " \t\n\r";
    // The first trim keeps leading blanks from using up the byte limit.
    preset.name = Trim(CutUtf8(Trim(preset.name, kBlanks), kMaxSceneNameBytes), kBlanks);
    const Json* chord = FindUnlessNull(value, "chord");
    const Json* patterns = FindUnlessNull(value, "patterns");
    return (!chord || ReadInts(chord, preset.chord)) &&
           (!patterns || ReadPatternChoices(*patterns, preset));
}

/// Some keys have a second spelling, which counts when `find` has no use for the first.
template <typename Find>
auto FindEither(Find find, const Json& object, std::string_view key, std::string_view otherKey) {
    const auto found = find(object, key);
    // Tests whether something was found, not its value, so a false under the first key still wins
    // over the second.
    return found ? found : find(object, otherKey);
}

void ReadOptionalSettings(const Json& value, SequencerDocument& document) {
    const auto findInt = [&](std::string_view key, std::string_view otherKey) {
        return FindEither(FindInt, value, key, otherKey);
    };
    document.swingPercent =
        kSwingRange.Clamp(findInt("swing_percent", "swingPercent").value_or(document.swingPercent));
    document.currentSceneIndex =
        ChoiceWithin(kSceneIndexRange, findInt("current_scene_index", "currentSceneIndex"));
    // Zero is not a launch grid, so a missing key ends up as the fallback of 16.
    document.sceneLaunchResolution = NormalizeLaunchResolution(
        findInt("scene_launch_resolution", "sceneLaunchResolution").value_or(0));
    document.patternLaunchResolution = NormalizeLaunchResolution(
        findInt("pattern_launch_resolution", "patternLaunchResolution").value_or(0));
    document.resyncOnNewScene =
        FindEither(FindBool, value, "resync_on_new_scene", "resyncOnNewScene").value_or(false);
}

bool ReadCurrentPatterns(const Json& value, SequencerDocument& document) {
    const Json* array =
        FindEither(FindArray, value, "current_track_pattern_indices", "currentTrackPatternIndices");
    // The key is optional, and without it the indices stay unset. An array with a wrong element
    // still fails the document.
    if (!array) {
        return true;
    }
    std::vector<int> indices;
    const bool isValid = ReadInts(array, indices);
    document.currentTrackPatternIndices =
        NormalizePatternIndices(std::move(indices), document.tracks.size());
    return isValid;
}

// The current patterns come last because their number is cut or filled to that of the tracks
// already read.
bool ReadContent(const Json& value, int version, SequencerDocument& document) {
    ReadOptionalSettings(value, document);
    const auto readTrack = [version](const Json& element, TrackDoc& track) {
        return TrackFromJson(element, version, track);
    };
    return ReadChoice(value, "notesPoolInput", kNotesPoolInputNames, document.notesPoolInput) &&
           ReadInts(FindMember(value, "notesPool"), document.notesPool) &&
           ReadArray(FindMember(value, "chordPresets"), document.chordPresets,
                     ChordPresetFromJson) &&
           ReadArray(FindMember(value, "tracks"), document.tracks, readTrack) &&
           ReadCurrentPatterns(value, document);
}

}  // namespace

ReadResult SequencerDocumentFromJson(const Json& value, SequencerDocument& document,
                                     std::string* unsupportedVersion) {
    const std::string_view versionText = FindString(value, "version").value_or("");
    const std::optional<int> version = ParseVersion(versionText);
    if (!version) {
        return RefuseVersion(versionText, unsupportedVersion);
    }
    SequencerDocument read;
    if (!ReadContent(value, *version, read)) {
        return ReadResult::Invalid;
    }
    if (*version < kTrackColorsVersion) {
        // Has to follow the reading, since it overwrites the colours that the tracks were given
        // there.
        AssignTrackColors(read);
    }
    document = std::move(read);
    return ReadResult::Ok;
}

ReadResult SequencerDocumentFromText(std::string_view text, SequencerDocument& document) {
    const std::optional<Json> value = ParseJsonObject(text);
    return value ? SequencerDocumentFromJson(*value, document) : ReadResult::Invalid;
}

bool PasteTrackLanes(const Json& value, TrackDoc& track) {
    TrackDoc read;
    // Read as the current version, so no upgrade applies. On success the whole track is replaced,
    // its id and name included.
    if (!TrackFromJson(value, kCurrentVersion, read)) {
        return false;
    }
    track = std::move(read);
    return true;
}

}  // namespace kuv
