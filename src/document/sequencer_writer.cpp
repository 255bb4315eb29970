/*
 * Turns a SequencerDocument into JSON of the current version, in a form that the sequencer reader
 * accepts. Values that the reader would clamp or normalize are mostly treated the same way here,
 * without changing the document. Default lanes are left out to keep the output short, because the
 * reader fills them in again.
 */
#include "document/sequencer_writer.h"

#include "document/choice_names.h"
#include "document/identifiers.h"
#include "document/json.h"
#include "document/sequencer_format.h"
#include "document/utf8.h"

namespace kuv {
namespace {

using namespace sequencer_format;

Json StepsToJson(const LaneDoc& lane) {
    // Without chords a flat array of numbers is enough. With one chord every step becomes a list,
    // because the reader judges the form by the first step and refuses a mix.
    if (!HasChordSteps(lane)) {
        return lane.stepValues;
    }
    Json steps = Json::array();
    for (std::size_t step = 0; step < lane.stepValues.size(); ++step) {
        Json& list = steps.emplace_back(LaneStepValues(lane, step));
        // The reader takes the step value from the head of the list, so the step value has to
        // stand there: value 62 with the list {60, 64} is written as [62, 64]. LaneStepValues
        // returns at least one value for a step within the bound, so the head exists.
        list[0] = lane.stepValues[step];
    }
    return steps;
}

Json LaneToJson(const LaneDoc& lane) {
    Json object;
    object["lastStep"] = lane.lastStep;
    object["steps"] = StepsToJson(lane);
    return object;
}

Json PatternToJson(const PatternDoc& pattern) {
    Json object;
    object["direction"] = ChoiceName(kDirectionNames, pattern.direction);
    object["resolution"] = NormalizeResolution(pattern.resolution);
    // Starts as null and becomes an array with the first push. Since the fix lane is always
    // pushed, the reader finds the lanes it requires. Names and lanes alternate.
    Json& lanes = object["lanes"];
    for (const Lane lane : kAllLanes) {
        // What a missing fix lane means depends on the version, so it is never left out.
        if (lane == Lane::Fix || !IsDefaultLane(pattern[lane], lane)) {
            lanes.push_back(ChoiceName(kLaneNames, lane));
            lanes.push_back(LaneToJson(pattern[lane]));
        }
    }
    return object;
}

Json ChordPresetToJson(const ChordPreset& preset) {
    Json object;
    object["name"] = CutUtf8(preset.name, kMaxSceneNameBytes);
    object["chord"] = preset.chord;
    // A track without a choice is written as null, which keeps the later ones at their positions.
    object["patterns"] = ToJsonArray(preset.patterns, IntOrNull);
    return object;
}

}  // namespace

Json TrackToJson(const TrackDoc& track) {
    Json object;
    // The new id goes into the JSON only; the track itself is const and keeps its empty one.
    object["id"] = track.id.empty() ? GenerateUuid() : track.id;
    object["name"] = track.name;
    object["outputChord"] = track.outputChord;
    object["fillEmpty"] = ChoiceName(kFillModeNames, track.fillMode);
    // Each pattern carries its own resolution. A resolution key on the track would override them
    // all on reading, so none is written.
    object["patterns"] = ToJsonArray(track.patterns, PatternToJson);
    for (const auto& field : kRequiredInts) {
        // Written unclamped, just as the reader takes them.
        object[field.key] = track.*field.value;
    }
    for (const auto& field : kClampedInts) {
        object[field.key] = field.range.Clamp(track.*field.value);
    }
    for (const auto& field : kFlags) {
        object[field.key] = track.*field.value;
    }
    for (const auto& field : kControlTargets) {
        object[field.key] = ChoiceName(kControlTargetNames, track.*field.value);
    }
    return object;
}

Json SequencerDocumentToJson(const SequencerDocument& document) {
    Json object;
    object["version"] = "v" + std::to_string(kCurrentVersion);
    object["notesPoolInput"] = ChoiceName(kNotesPoolInputNames, document.notesPoolInput);
    object["notesPool"] = document.notesPool;
    object["swing_percent"] = kSwingRange.Clamp(document.swingPercent);
    // An index outside the scenes is written as null, which reads back as unset.
    object["current_scene_index"] =
        IntOrNull(ChoiceWithin(kSceneIndexRange, document.currentSceneIndex));
    // Unset indices leave the key out, and the reader then leaves them unset too.
    if (document.currentTrackPatternIndices) {
        object["current_track_pattern_indices"] =
            NormalizePatternIndices(*document.currentTrackPatternIndices, document.tracks.size());
    }
    object["scene_launch_resolution"] = NormalizeLaunchResolution(document.sceneLaunchResolution);
    object["pattern_launch_resolution"] =
        NormalizeLaunchResolution(document.patternLaunchResolution);
    object["resync_on_new_scene"] = document.resyncOnNewScene;
    object["chordPresets"] = ToJsonArray(document.chordPresets, ChordPresetToJson);
    object["tracks"] = ToJsonArray(document.tracks, TrackToJson);
    return object;
}

std::string SequencerDocumentToText(const SequencerDocument& document) {
    return JsonToText(SequencerDocumentToJson(document));
}

}  // namespace kuv
