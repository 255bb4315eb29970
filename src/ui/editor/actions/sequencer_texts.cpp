/*
 * Turns sequencer values into the short texts that the panel draws. The functions keep no state
 * and look their input up in constant tables or switches. Input that a table does not cover gets a
 * fallback text, so callers need not check it first.
 */
#include "ui/editor/actions/sequencer_texts.h"

#include <array>
#include <string_view>
#include <utility>

#include "document/utf8.h"

namespace kuv::vst3 {
namespace {

constexpr std::array<std::string_view, 7> kProbabilityNames{"1/1", "1/2", "2/2", "1/4",
                                                            "2/4", "3/4", "4/4"};

// Indexed by the numeric value of Direction, so the order has to follow that enumeration.
constexpr std::array<std::string_view, kDirectionCount> kDirectionSymbols{
    "\u21FE", "\u21FD", "\u27F7", "\u21C4", "\u2681", "\u2682"};

constexpr std::array kStepDivisions{1, 2, 4, 8, 16, 32};
constexpr int kKindFactor = 100;

}  // namespace

std::string ValueText(Lane lane, int value) {
    // Values 0 to 6 index the names, so 3 reads "1/4"; a probability outside them is written as a
    // plain number.
    if (lane == Lane::Probability && value >= 0 &&
        value < static_cast<int>(kProbabilityNames.size())) {
        return std::string{kProbabilityNames[static_cast<std::size_t>(value)]};
    }
    return std::to_string(value);
}

// The hundreds of the code give the kind and the rest the division: 108 is kind 1 and division 8,
// "1/8D", and 204 is "1/4T".
std::string StepLengthLabel(int resolution) {
    int kind = resolution / kKindFactor;
    int division = resolution % kKindFactor;
    // Both parts are reset together, so 103, whose division 3 is not listed, does not keep its
    // "D". The check also keeps the index into kKindMarks valid.
    if (kind < 0 || kind > 2 ||
        std::ranges::find(kStepDivisions, division) == kStepDivisions.end()) {
        kind = 0;
        division = kDefaultResolution;
    }
    constexpr std::array<std::string_view, 3> kKindMarks{"", "D", "T"};
    return "1/" + std::to_string(division) +
           std::string{kKindMarks[static_cast<std::size_t>(kind)]};
}

std::string LaunchResolutionLabel(int launchResolution) {
    switch (launchResolution) {
        case 1:
            return "1 bar";
        case 4:
            return "1/4";
        case 8:
            return "1/8";
        default:
            return "1/16";
    }
}

std::string DirectionSymbol(Direction direction) {
    const auto code = static_cast<int>(direction);
    return std::string{
        kDirectionSymbols[code >= 0 && code < kDirectionCount ? static_cast<std::size_t>(code)
                                                              : 0]};
}

std::string ControlTargetName(ControlTarget target) {
    for (const auto& [code, name] : kControlTargetNames) {
        if (code == target) {
            return std::string{name};
        }
    }
    return "OFF";
}

std::string SceneChipLabel(const SequencerDocument& document, int scene) {
    const auto& scenes = document.chordPresets;
    // The range is tested before the name, since only an existing scene may be indexed.
    if (scene < 0 || scene >= static_cast<int>(scenes.size()) ||
        scenes[static_cast<std::size_t>(scene)].name.empty()) {
        return "Scene " + std::to_string(scene + 1);
    }
    const auto& name = scenes[static_cast<std::size_t>(scene)].name;
    if (name.size() <= kSceneChipNameBytes) {
        return name;
    }
    // The limit counts bytes, so a name with multi-byte characters is cut after fewer characters
    // than a plain one.
    return CutUtf8(name, kSceneChipNameBytes - 1) + "\u2026";
}

}  // namespace kuv::vst3
