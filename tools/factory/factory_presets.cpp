// The factory presets: three songs of four scenes each, for the kit of kit.h.

#include "factory/preset_builder.h"

namespace kuv::factory {
namespace {

using enum KitPart;

/// A whole-bar chord that rings into the next one.
const PatternRecipe kHeldChord{
    .hits = "x", .voicing = "0123", .resolution = 1, .lengthPercent = 100};

// Tracks and slots line up by position: Kick is first in both, and the Pad track is sixth like the
// looped Tone slot. A scene has a name, the MIDI notes of its chord and, where listed, a pattern
// number for each track, counted from 1 in the order of the tracks. In Abmaj7, 44 51 55 60 is Ab
// Eb G C, and {1, 1, 1, 1, 2, 1} moves the fifth track, Bass, to its second pattern. Open hat and
// Pad have one pattern each, so their entries must stay 1.
PresetRecipe NightDrive() {
    return {
        .name = "Night Drive",
        .masterOutputDb = -5,
        .slots = {{{.part = Kick, .level = 82},
                   {.part = Snare, .level = 60, .pan = 46},
                   {.part = ClosedHat, .level = 62, .pan = 60},
                   {.part = OpenHat, .level = 44, .pan = 40, .release = 24},
                   {.part = Bass,
                    .level = 72,
                    .release = 12,
                    .lowPass = 70,
                    .lowPassResonance = 20,
                    .voiceMode = VoiceMode::Mono},
                   {.part = Tone,
                    .level = 34,
                    .attack = 40,
                    .release = 45,
                    .lowPass = 62,
                    .lowPassResonance = 10,
                    .loop = true}}},
        .tracks = {{
            {"Kick", false, 0, {{"X...x...X...x..."}, {"X...x...X..x.xx."}}},
            {"Snare", false, 0, {{"....X.......X..."}, {"....X.......X-xX"}}},
            {"Hat",
             false,
             0,
             {{.hits = "x-o-x-o-x-o-x-o-", .lengthPercent = 50}, {"xoxoxoxoxoxoXoxo"}}},
            {"Open hat", false, 0, {{"..x...x...x...x."}}},
            {"Bass",
             true,
             -1,
             {{.hits = "x..x..x.x..x.xo.", .notes = "0..0..0.0..0.41.", .lengthPercent = 60},
              {.hits = "x.xx..x.x.xx.x.x", .notes = "0.04..2.0.10.3.4", .lengthPercent = 55}}},
            {"Pad", true, 0, {kHeldChord}},
        }},
        .scenes = {{"Cm7", {48, 55, 58, 63}},
                   {"Abmaj7", {44, 51, 55, 60}, {1, 1, 1, 1, 2, 1}},
                   {"Fm7", {53, 56, 60, 63}},
                   {"Bb", {46, 53, 58, 62}, {2, 2, 2, 1, 2, 1}}},
    };
}

// The notes line up with the hits character by character: in the first bass pattern 0 0 2 0 4 3 1
// stand under the x at steps 0, 3, 5, 8, 11, 13 and 15, counted from 0. When a hit moves, its
// digit must move too. Hat is the one track with a single pattern, so its entry stays 1 in the
// last scene, where the others go to 2. Fields named with a dot must keep the order in which their
// struct declares them, or the code does not compile.
PresetRecipe BrokenSteps() {
    return {
        .name = "Broken Steps",
        .masterOutputDb = -5,
        .swingPercent = 60,
        .slots = {{{.part = Kick},
                   {.part = Snare, .level = 52, .pan = 54},
                   {.part = ClosedHat, .level = 60, .pan = 38},
                   {.part = Clap, .level = 56, .pan = 62},
                   {.part = Bass,
                    .level = 74,
                    .release = 10,
                    .lowPass = 62,
                    .lowPassResonance = 35,
                    .voiceMode = VoiceMode::Mono},
                   {.part = Tone, .level = 34, .attack = 2, .release = 24, .lowPass = 70}}},
        .tracks = {{
            {"Kick", false, 0, {{"X.....x...X..x.."}, {"X..x..x...X.x..x"}}},
            {"Snare", false, 0, {{"....X.......X..."}, {"....X..-....X.-."}}},
            {"Hat", false, 0, {{.hits = "x.xox.xox.xox.xo", .lengthPercent = 40}}},
            {"Clap", false, 0, {{"....x.......x..."}, {"....x.......x.xx"}}},
            {"Bass",
             true,
             -1,
             {{.hits = "x..x.x..x..x.x.x", .notes = "0..0.2..0..4.3.1", .lengthPercent = 50},
              {.hits = "x.x..xx.x.x..x.x",
               .notes = "0.4..32.0.0..2.1",
               .octaves = ".+..........+...",
               .lengthPercent = 45}}},
            {"Stabs",
             true,
             0,
             {{.hits = "..x.....x.....x.", .voicing = "0123", .lengthPercent = 60},
              {.hits = "..x..x....x...x.", .voicing = "0123", .lengthPercent = 40}}},
        }},
        .scenes = {{"Dm7", {50, 57, 60, 65}},
                   {"Gm7", {43, 50, 53, 58}},
                   {"Bbmaj7", {46, 53, 57, 62}, {2, 1, 1, 1, 1, 2}},
                   {"A7", {45, 52, 55, 61}, {2, 2, 1, 2, 2, 2}}},
    };
}

// Tone fills two slots with different settings: the fourth, for Pluck, has no loop, while the
// sixth, for the pad, starts slowly and loops so that a held chord does not run out. The bass
// pattern has eight characters at resolution 8, which fill one bar just as the single character of
// kHeldChord does at resolution 1; its notes and ties have the same eight places. Kick, Snare and
// Pluck have a second pattern, so only their entries in a scene may be 2.
PresetRecipe SlowBloom() {
    return {
        .name = "Slow Bloom",
        .masterOutputDb = -5,
        .slots = {{{.part = Kick, .level = 74},
                   {.part = Snare, .level = 50, .release = 30},
                   {.part = ClosedHat, .level = 50, .pan = 64},
                   {.part = Tone,
                    .level = 36,
                    .pan = 34,
                    .release = 20,
                    .lowPass = 66,
                    .lowPassResonance = 25},
                   {.part = Bass,
                    .level = 58,
                    .attack = 4,
                    .release = 30,
                    .lowPass = 56,
                    .lowPassResonance = 10,
                    .voiceMode = VoiceMode::Mono},
                   {.part = Tone,
                    .level = 32,
                    .pan = 58,
                    .attack = 60,
                    .release = 60,
                    .lowPass = 56,
                    .loop = true}}},
        .tracks = {{
            {"Kick", false, 0, {{"X.......x......."}, {"X.......X..x...."}}},
            {"Snare", false, 0, {{"........X......."}, {"........X.....-."}}},
            {"Hat", false, 0, {{.hits = "x.o.x.o.x.o.x.o.", .lengthPercent = 40}}},
            {"Pluck",
             true,
             1,
             {{.hits = "x.o.x.o.x.o.x.o.", .notes = "0.1.2.3.4.3.2.1.", .lengthPercent = 30},
              {.hits = "xoxo",
               .notes = "0213",
               .lengthPercent = 30,
               .direction = Direction::PingPong}}},
            {"Bass",
             true,
             -1,
             {{.hits = "x...x...", .notes = "0...0...", .ties = "~...~...", .resolution = 8}}},
            {"Pad", true, 0, {kHeldChord}},
        }},
        .scenes = {{"Ebmaj7", {51, 58, 62, 67}},
                   {"Cm9", {48, 55, 58, 62}, {1, 1, 1, 2, 1, 1}},
                   {"Abmaj7", {56, 60, 63, 67}},
                   {"Bbsus", {46, 51, 53, 58}, {2, 2, 1, 2, 1, 1}}},
    };
}

}  // namespace

// The recipes are built on the first call and kept until the program ends, so callers share one
// vector by reference and the three functions above run once. The order in the list is the order
// in which callers see the songs.
const std::vector<PresetRecipe>& FactoryPresetRecipes() {
    static const std::vector<PresetRecipe> recipes{NightDrive(), BrokenSteps(), SlowBloom()};
    return recipes;
}

}  // namespace kuv::factory
