/*
 * Tests reading and writing the sequencer document: exact round trips, upgrades of older versions,
 * refusals, older key spellings and repair of outlying values. Most cases start from one small
 * valid document, change a value in it through a JSON pointer and read the result. Two promises
 * run through the tests: a refused document leaves the caller's old one untouched, and whatever is
 * written can be read again.
 */
#include <gtest/gtest.h>

#include "document/json.h"
#include "document/sequencer_reader.h"
#include "document/sequencer_writer.h"

namespace kuv::test {
namespace {

using Ints = std::vector<int>;

/// Every required key, and little else.
Json SmallDocument() {
    return Json::parse(R"({
        "version": "v14", "notesPoolInput": "midi_in", "notesPool": [60], "chordPresets": [{}],
        "tracks": [{"name": "Kick", "octave": 0, "transpose": 0, "outputChord": [], "ccA": 1,
                    "ccB": 2, "midiOutputChannel": 1, "fillEmpty": "empty",
                    "patterns": [{"lanes": ["gate", {"lastStep": 4, "steps": [1]}]}]}]})");
}

// The pointer may name an existing value, a new key or the index just past the end of an array,
// which appends. The empty pointer replaces the whole document.
Json With(const char* pointer, const char* value) {
    Json document = SmallDocument();
    document[Json::json_pointer{pointer}] = Json::parse(value);
    return document;
}

SequencerDocument Read(const Json& value) {
    SequencerDocument document;
    EXPECT_EQ(SequencerDocumentFromJson(value, document), ReadResult::Ok);
    return document;
}

TEST(SequencerJson, EveryFieldHasItsKeyInBothDirections) {
    // The lanes array alternates between a lane's name and its content. Values such as channel 99,
    // octave -9 and step -500 are kept as stored, since reading does not clamp these fields.
    const Json stored = Json::parse(R"({
        "chordPresets": [{"chord": [48, 55], "name": "Verse", "patterns": [2,null,null,null,null,8]}],
        "current_scene_index": 3, "current_track_pattern_indices": [5], "notesPool": [60, 64],
        "notesPoolInput": "midi_in", "pattern_launch_resolution": 4, "resync_on_new_scene": true,
        "scene_launch_resolution": 8, "swing_percent": 62, "version": "v14",
        "tracks": [{"accent_color": 255, "ccA": 3, "ccB": 4, "control_a_target": "lpf",
            "control_b_target": "fine", "fillEmpty": "circular_oct_down", "id": "A", "liveCCA": 5,
            "liveCCB": 6, "midiOutOffsetMs": -7, "midiOutputChannel": 99, "mute": true,
            "name": "Kick", "octave": -9, "outputChord": [7], "poly": true, "portamentoCC": 10,
            "portamentoOffValue": 11, "portamentoOnValue": 12, "solo": false, "transpose": 13,
            "patterns": [{"direction": "ping_pong_2", "resolution": 208, "lanes": [
                "notes", {"lastStep": 2, "steps": [[3, 5], [-2]]},
                "fix", {"lastStep": 2, "steps": [0, 1]},
                "cc_b", {"lastStep": 100, "steps": [-500]}]}]}]})");
    // Lanes that the stored text does not mention must come back with their defaults, so the
    // expected pattern starts from the default one.
    PatternDoc pattern = MakeDefaultPattern();
    pattern.direction = Direction::PingPong2;
    pattern.resolution = 208;
    // A lane with lists per step also keeps a single value for each step, the first number of its
    // list: 3 for [3, 5] and -2 for [-2].
    pattern[Lane::Notes] = {2, {3, -2}, true, {{3, 5}, {-2}}};
    pattern[Lane::Fix] = {2, {0, 1}, false, {}};
    pattern[Lane::CcB] = {100, {-500}, false, {}};
    const TrackDoc track{.id = "A",
                         .name = "Kick",
                         .mute = true,
                         .accentColor = 255,
                         .liveCcA = 5,
                         .liveCcB = 6,
                         .octave = -9,
                         .transpose = 13,
                         .outputChord = {7},
                         .poly = true,
                         .midiOutputChannel = 99,
                         .midiOutOffsetMs = -7,
                         .ccA = 3,
                         .ccB = 4,
                         .controlATarget = ControlTarget::Lpf,
                         .controlBTarget = ControlTarget::Fine,
                         .portamentoCc = 10,
                         .portamentoOnValue = 12,
                         .portamentoOffValue = 11,
                         .fillMode = FillMode::CircularOctDown,
                         .patterns = {pattern}};
    const SequencerDocument document{.notesPoolInput = NotesPoolInput::MidiIn,
                                     .notesPool = {60, 64},
                                     .swingPercent = 62,
                                     .currentSceneIndex = 3,
                                     .currentTrackPatternIndices = Ints{5},
                                     .sceneLaunchResolution = 8,
                                     .patternLaunchResolution = 4,
                                     .resyncOnNewScene = true,
                                     .chordPresets = {{"Verse", {48, 55}, {2, {}, {}, {}, {}, 8}}},
                                     .tracks = {track}};

    EXPECT_EQ(Read(stored), document);
    // Both sides are compact and have sorted keys, so comparing the text also catches an extra or
    // missing key and a changed number type.
    EXPECT_EQ(SequencerDocumentToText(document), stored.dump());
}

TEST(SequencerJson, ANewDocumentIsWrittenWithItsFixLanesAloneAndComesBack) {
    const SequencerDocument document = MakeDefaultSequencerDocument(9);
    const Json written = SequencerDocumentToJson(document);
    ASSERT_EQ(written["tracks"].size(), 6u);
    const Json& track = written["tracks"][5];
    EXPECT_EQ(track["name"], "Track 6");
    EXPECT_EQ(track["midiOutputChannel"], 6);
    EXPECT_EQ(track["accent_color"], 0xCBCACB);
    // The fix lane is written even though it holds its default of 64 ones with last step 16; the
    // other lanes are left out while they equal theirs.
    EXPECT_EQ(track["patterns"].at(7)["lanes"],
              Json::array({"fix", {{"lastStep", 16}, {"steps", Ints(64, 1)}}}));
    EXPECT_EQ(written["chordPresets"].size(), 8u);
    EXPECT_EQ(written["scene_launch_resolution"], 1);
    EXPECT_EQ(Read(written), document);
}

TEST(SequencerJson, EachVersionGetsItsOwnUpgrades) {
    // Lanes are given here as an object keyed by name, a form that is read for every version as
    // well as the array. The first pattern has no fix lane and the second has one, because the
    // upgrade treats the two differently.
    Json stored = With("/tracks/0/patterns", R"([
        {"lanes": {"tie": {"lastStep": 3, "steps": [0, 1, -1]},
                   "notes": {"lastStep": 100, "steps": [4]}}},
        {"lanes": {"fix": {"lastStep": 3, "steps": [7]}}}])");
    stored["tracks"][0]["accent_color"] = 1;
    // The expected upgrade of the second pattern's fix lane: its only stored step, 7, becomes 1,
    // and the other 63 steps are filled with 0.
    Ints firstStepOnly(64);
    firstStepOnly[0] = 1;
    for (int version = 1; version <= 14; ++version) {
        for (const bool chromatic : {false, true}) {
            SCOPED_TRACE(version);
            stored["version"] = "v" + std::to_string(version);
            stored["tracks"][0]["chromatic"] = chromatic;
            const TrackDoc track = Read(stored).tracks.at(0);
            const PatternDoc& first = track.patterns.at(0);
            // Up to version 2 the stored color is ignored in favor of a fixed one.
            EXPECT_EQ(track.accentColor, version <= 2 ? 0x5394A7 : 1);
            EXPECT_EQ(first[Lane::Notes].perStepLists, version <= 3);
            // Up to version 5 each nonzero tie value becomes 2, so 0, 1, -1 turns into 0, 2, 2;
            // later versions keep the numbers.
            EXPECT_EQ(first[Lane::Tie].stepValues, (version <= 5 ? Ints{0, 2, 2} : Ints{0, 1, -1}));
            // Up to version 6 the chromatic flag decides whether a missing fix lane is filled with
            // ones or zeros. From version 7 on the flag has no effect, and the default is ones.
            EXPECT_EQ(first[Lane::Fix].stepValues, Ints(64, version > 6 || chromatic));
            EXPECT_EQ(first[Lane::Fix].lastStep, version <= 6 ? 64 : 16);
            EXPECT_EQ(first[Lane::Velocity].stepValues, Ints(64, 100));
            EXPECT_EQ(track.patterns.at(1)[Lane::Fix].stepValues,
                      version <= 6 ? firstStepOnly : Ints{7});
        }
    }
    stored.erase("version");
    // A document without a version is upgraded like the oldest ones, which the replaced color
    // shows.
    EXPECT_EQ(Read(stored).tracks.at(0).accentColor, 0x5394A7);
}

TEST(SequencerJson, AnUnknownVersionIsHandedBack) {
    // Case and leading zeros do not matter, and an empty or non-text version is no reason to
    // refuse.
    for (const char* accepted : {R"("V14")", R"("v014")", R"("")", "99"}) {
        Read(With("/version", accepted));
    }
    // 4294967297 is 2^32 + 1 and would pass as version 1 if the number were cut to 32 bits.
    for (const char* refused : {"V15", "v0", "v", "14", "v14.1", "v 14", "v4294967297"}) {
        SequencerDocument document;
        std::string version;
        // The document has no other key, so this result also shows that the version is checked
        // before the required keys; otherwise it would be Invalid.
        EXPECT_EQ(SequencerDocumentFromJson({{"version", refused}}, document, &version),
                  ReadResult::UnsupportedVersion);
        EXPECT_EQ(version, refused);
    }
}

TEST(SequencerJson, OneBadKeyRefusesTheDocumentAndLeavesTheOldOne) {
    // Each pair is a place in the valid document and the value put there. Lane index 2 is past the
    // end, so it adds a name without content. The seventh chord pattern is checked for its type
    // although only six are kept, and a lane may not mix numbers with lists, whichever comes
    // first.
    const std::pair<const char*, const char*> faults[] = {
        {"", "[]"},
        {"/notesPoolInput", R"("other")"},
        {"/notesPool/0", "60.0"},
        {"/current_track_pattern_indices", R"(["1"])"},
        {"/chordPresets/0", "null"},
        {"/chordPresets/0/name", "null"},
        {"/chordPresets/0/chord", "5"},
        {"/chordPresets/0/patterns", "[1, 1, 1, 1, 1, 1, true]"},
        {"/tracks", "{}"},
        {"/tracks/0", "5"},
        {"/tracks/0/name", "5"},
        {"/tracks/0/ccB", "null"},
        {"/tracks/0/outputChord", "null"},
        {"/tracks/0/fillEmpty", R"("Empty")"},
        {"/tracks/0/control_b_target", "null"},
        {"/tracks/0/patterns/0", "{}"},
        {"/tracks/0/patterns/0/lanes/0", R"("pitch")"},
        {"/tracks/0/patterns/0/lanes/0", "0"},
        {"/tracks/0/patterns/0/lanes/2", R"("tie")"},
        {"/tracks/0/patterns/0/lanes/1/lastStep", "null"},
        {"/tracks/0/patterns/0/lanes/1/steps", "[1, [2]]"},
        {"/tracks/0/patterns/0/lanes/1/steps", "[[1], 2]"},
    };
    const SequencerDocument old = MakeDefaultSequencerDocument(1);
    for (const auto& [pointer, value] : faults) {
        // A fresh copy for each case, filled with other content than the input, so that a field
        // changed before the refusal would show.
        SequencerDocument document = old;
        EXPECT_EQ(SequencerDocumentFromJson(With(pointer, value), document), ReadResult::Invalid)
            << pointer << " = " << value;
        EXPECT_EQ(document, old);
    }
}

TEST(SequencerJson, OlderSpellingsAreReadAndOutliersClamped) {
    Json stored = With("/tracks/0/patterns/0/lanes/1/steps", "[[3, 5], []]");
    // The spelling with underscores wins when both hold a number, so 90 is read and clamped to 75.
    // A null or mistyped value falls back to the other spelling, as with the scene index and the
    // color.
    stored.update(Json::parse(R"({"swing_percent": 90, "swingPercent": 60,
        "current_scene_index": null, "currentSceneIndex": 3, "currentTrackPatternIndices": [9, 1],
        "scene_launch_resolution": 2, "patternLaunchResolution": 1, "resyncOnNewScene": true,
        "chordPresets": [[1, 2], {"name": " 12345678901234567890123456789é", "chord": null,
                                  "patterns": [1, null, 9, 3, 0, 8, 2]}]})"));
    stored["tracks"][0].update(Json::parse(R"({"accent_color": "red", "accentColorHex": 1122867,
        "midiOutOffsetMs": -500, "resolution": 108, "id": 5})"));

    const SequencerDocument document = Read(stored);
    EXPECT_EQ(document.swingPercent, 75);
    EXPECT_EQ(document.currentSceneIndex, 3);
    // 9 is clamped to the last pattern index, 7, and the second entry is dropped because there is
    // only one track.
    EXPECT_EQ(document.currentTrackPatternIndices, Ints{7});
    // 2 is not an accepted resolution and gives 16 instead of the nearest one.
    EXPECT_EQ(document.sceneLaunchResolution, 16);
    EXPECT_EQ(document.patternLaunchResolution, 1);
    EXPECT_TRUE(document.resyncOnNewScene);
    // A chord preset may also be a bare list of notes.
    EXPECT_EQ(document.chordPresets.at(0).chord, (Ints{1, 2}));
    // Without its leading blank the name has 29 digits and the two bytes of é, one byte more than
    // the 30 allowed, so é goes. Pattern numbers run from 1 to 8: 9 and 0 become empty, and the
    // seventh entry is dropped.
    EXPECT_EQ(document.chordPresets.at(1),
              (ChordPreset{"12345678901234567890123456789", {}, {1, {}, {}, 3, {}, 8}}));
    const TrackDoc& track = document.tracks.at(0);
    EXPECT_EQ(track.accentColor, 0x112233);
    EXPECT_EQ(track.midiOutOffsetMs, -200);
    // The stored id is a number, so a new one is generated; 36 is the length of the hyphenated
    // form.
    EXPECT_EQ(track.id.size(), 36u);
    // The resolution was stored on the track and is handed down to its pattern.
    EXPECT_EQ(track.patterns.at(0).resolution, 108);
    // An empty list becomes a list holding 0, so each step has at least one value.
    EXPECT_EQ(track.patterns.at(0)[Lane::Gate], (LaneDoc{4, {3, 0}, true, {{3, 5}, {0}}}));
}

TEST(SequencerJson, AChordPresetNameCutOnABlankReadsTheSameEachTime) {
    // The first 30 bytes end on the blank between the two words.
    const Json stored = With("/chordPresets/0/name", R"("12345678901234567890123456789 tail")");
    const SequencerDocument document = Read(stored);
    // The blank is trimmed after the cut as well. If it stayed, the next read would trim it, and
    // the document would differ from its own saved form.
    EXPECT_EQ(document.chordPresets.at(0).name, "12345678901234567890123456789");
    EXPECT_EQ(Read(Json::parse(SequencerDocumentToText(document))), document);
}

TEST(SequencerJson, ATrackWithoutAnIdGetsOneThatEverySaveKeeps) {
    for (const Json& stored : {SmallDocument(), With("/tracks/0/id", R"("")")}) {
        const SequencerDocument document = Read(stored);
        EXPECT_FALSE(document.tracks.at(0).id.empty()) << stored;
        const std::string saved = SequencerDocumentToText(document);
        // The id is made while reading and kept in the document. Were it made while writing, two
        // saves of one document would differ.
        EXPECT_EQ(SequencerDocumentToText(document), saved) << stored;
        EXPECT_EQ(Read(Json::parse(saved)).tracks.at(0).id, document.tracks.at(0).id) << stored;
    }
}

TEST(SequencerJson, WhateverADocumentHoldsIsWrittenSoThatItReadsBack) {
    SequencerDocument document = MakeDefaultSequencerDocument(2);
    // These values are set directly in memory, past the checks of the reader, so the writer has to
    // cope with them itself.
    document.currentSceneIndex = 9;
    document.currentTrackPatternIndices = {{9}};
    TrackDoc& track = document.tracks[0];
    // Not valid UTF-8: the JSON library throws on such a byte by default, which would make the
    // save fail.
    track.name = "\xFF";
    track.fillMode = static_cast<FillMode>(7);
    track.controlATarget = static_cast<ControlTarget>(-1);
    // Only the list changes here, not the step's single value that normally equals its first
    // number.
    track.patterns[0][Lane::Notes].stepLists[0] = {9, 5};

    const Json written = Json::parse(SequencerDocumentToText(document));
    // A scene index out of range is written as null, while a pattern index is clamped, 9 to 7, and
    // the list is filled up with 0 to one entry for each of the two tracks.
    EXPECT_EQ(written["current_scene_index"], nullptr);
    EXPECT_EQ(written["current_track_pattern_indices"], (Ints{7, 0}));
    const TrackDoc read = Read(written).tracks.at(0);
    EXPECT_EQ(read.fillMode, FillMode::Empty);
    EXPECT_EQ(read.controlATarget, ControlTarget::None);
    // The step's single value takes the place of the list's first number, so 9, 5 comes back as 0,
    // 5.
    EXPECT_EQ(LaneStepValues(read.patterns.at(0)[Lane::Notes], 0), (Ints{0, 5}));
}

}  // namespace
}  // namespace kuv::test
