/*
 * Builds the popup menus of the sequencer and carries out the chosen row. Each opening method
 * checks that there is something to set, turns a constant table into rows in table order, marks
 * the row of the current value and hands the rows to Show. ChooseSequencerRow gets only the menu
 * kind and the row number and looks the value up in the same table, so rows and tables must keep
 * the same order. The values are written by SequencerEditor, which looks up the track and the
 * pattern again.
 */
#include <array>
#include <utility>

#include "engine/control_target.h"
#include "engine/sequencer/step_order.h"
#include "ui/editor/actions/menus.h"
#include "ui/editor/actions/sequencer_texts.h"

// The sequencer's menus: launch grid, step length, play direction and control lane target.

namespace kuv::vst3 {
namespace {

using winui::Rgba;

constexpr Rgba kNeutralAccent{0xBC, 0xB6, 0xA3, 0xFF};
constexpr Rgba kInk{0x11, 0x11, 0x11, 0xFF};
constexpr double kLaneTargetMenuWidth = 170.0;
constexpr double kLaneTargetMenuOffset = 40.0;
// The 18 codes of kStepLengths fill six columns with three entries each, and each of its three
// groups has six codes; a change to the table needs this number checked too.
constexpr int kStepLengthColumns = 6;

struct LaunchChoice {
    int launchResolution;
    const char* text;
};
// The first entry is also the fallback of ShownLaunchResolution, so moving it changes which row is
// marked for an unlisted value.
constexpr std::array<LaunchChoice, 4> kLaunchChoices{
    {{16, "1/16"}, {8, "1/8"}, {4, "1/4"}, {1, "1 bar"}}};

/// Straight, dotted and triplet, from the longest to the shortest.
constexpr std::array kStepLengths{32,  16,  8,   4,   2,   1,   132, 116, 108,
                                  104, 102, 101, 232, 216, 208, 204, 202, 201};

struct DirectionChoice {
    Direction direction;
    const char* text;
};
// The size is fixed by kDirectionCount: a surplus row does not compile, but a missing one would be
// filled in with a null text.
constexpr std::array<DirectionChoice, kDirectionCount> kDirectionChoices{{
    {Direction::Forward, "⇾   Forward"},
    {Direction::Backward, "⇽   Backward"},
    {Direction::PingPong, "⟷   Ping-pong"},
    {Direction::PingPong2, "⇄   Ping-pong 2"},
    {Direction::Random, "⚁   Random"},
    {Direction::SmartRandom, "⚂   Smart random"},
}};

/// A stored value that the menu does not offer shows as a sixteenth.
int ShownLaunchResolution(int stored) {
    for (const LaunchChoice& choice : kLaunchChoices) {
        if (choice.launchResolution == stored) {
            return stored;
        }
    }
    // A stored 2 marks the row of 16, but the document keeps its 2 until a row is chosen.
    return kLaunchChoices.front().launchResolution;
}

Rgba FromRgb(std::uint32_t rgb) {
    // 0x3366CC gives 0x33, 0x66 and 0xCC. The casts drop all higher bits, and the result is
    // opaque.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 0xFF};
}

}  // namespace

Rgba Menus::TrackAccent() {
    const TrackDoc* track = sequencer_.editor.SelectedTrack();
    // A stored colour of 0 counts as none, so it leads to the neutral accent just as a missing
    // track does.
    const int color = track != nullptr ? track->accentColor : 0;
    return color != 0 ? FromRgb(static_cast<std::uint32_t>(color)) : kNeutralAccent;
}

void Menus::OpenLaunchQuantize(const DesignRect& anchor) {
    const EditorDocument& document = context_.document;
    // The launch grid is one setting of the whole document, so this menu needs no selected track,
    // unlike the other three.
    if (!document.sequencerReady) {
        return;
    }
    const int shown = ShownLaunchResolution(document.sequencer.sceneLaunchResolution);
    std::vector<MenuRow> rows;
    rows.reserve(kLaunchChoices.size());
    for (const LaunchChoice& choice : kLaunchChoices) {
        rows.push_back({.text = choice.text, .selected = choice.launchResolution == shown});
    }
    const auto& colors = themes_.Palette().colors;
    Show(MenuKind::LaunchQuantize,
         {.rows = std::move(rows),
          .anchor = anchor,
          .highlight = colors[static_cast<std::size_t>(winui::ThemeColor::SceneActiveBg)],
          .highlightText = colors[static_cast<std::size_t>(winui::ThemeColor::SceneActiveText)]});
}

void Menus::OpenStepLength(const DesignRect& anchor) {
    const PatternDoc* pattern = sequencer_.editor.CurrentPattern();
    if (pattern == nullptr) {
        return;
    }
    std::vector<MenuRow> rows;
    rows.reserve(kStepLengths.size());
    for (const int code : kStepLengths) {
        // A resolution that is not in the table leaves all rows unmarked. SetStepLength stores the
        // normalized code, and that is what is compared here.
        rows.push_back({.text = StepLengthLabel(code), .selected = code == pattern->resolution});
    }
    Show(MenuKind::StepLength, {.rows = std::move(rows),
                                .anchor = anchor,
                                .columns = kStepLengthColumns,
                                .above = true,
                                .centered = true,
                                .highlight = TrackAccent(),
                                .highlightText = kInk});
}

void Menus::OpenDirection(const DesignRect& anchor) {
    const PatternDoc* pattern = sequencer_.editor.CurrentPattern();
    if (pattern == nullptr) {
        return;
    }
    std::vector<MenuRow> rows;
    rows.reserve(kDirectionChoices.size());
    for (const DirectionChoice& choice : kDirectionChoices) {
        rows.push_back({.text = choice.text, .selected = choice.direction == pattern->direction});
    }
    Show(MenuKind::Direction, {.rows = std::move(rows),
                               .anchor = anchor,
                               .above = true,
                               .centered = true,
                               .highlight = TrackAccent(),
                               .highlightText = kInk});
}

void Menus::OpenLaneTarget(Lane lane, const DesignRect& anchor) {
    const TrackDoc* track = sequencer_.editor.SelectedTrack();
    // Only the two control lanes have a target; for any other lane, the line below would read the
    // second one.
    if (track == nullptr || !context_.document.sequencerReady ||
        (lane != Lane::CcA && lane != Lane::CcB)) {
        return;
    }
    const ControlTarget current = lane == Lane::CcA ? track->controlATarget : track->controlBTarget;
    std::vector<MenuRow> rows;
    rows.reserve(kControlTargetNames.size());
    for (const auto& [target, name] : kControlTargetNames) {
        rows.push_back({.text = std::string{name}, .selected = target == current});
    }
    // Kept for ChooseSequencerRow, which is not told the lane. It must be set at each opening, or
    // the choice would go to the lane of the menu before.
    laneTargetMenuLane_ = lane;
    Show(MenuKind::LaneTarget, {.rows = std::move(rows),
                                .anchor = anchor,
                                .width = kLaneTargetMenuWidth,
                                .dx = kLaneTargetMenuOffset,
                                .highlight = TrackAccent(),
                                .highlightText = kInk});
}

void Menus::ChooseSequencerRow(MenuKind kind, int row) {
    SequencerEditor& editor = sequencer_.editor;
    switch (kind) {
        case MenuKind::LaunchQuantize:
            if (row >= 0 && row < std::ssize(kLaunchChoices)) {
                // The setter skips a value that is already stored, so choosing the marked row
                // makes no edit, except where the fallback was marked: with 2 stored, choosing 16
                // writes 16.
                editor.SetLaunchResolution(kLaunchChoices[row].launchResolution);
            }
            break;
        case MenuKind::StepLength:
            if (row >= 0 && row < std::ssize(kStepLengths)) {
                editor.SetStepLength(kStepLengths[row]);
            }
            break;
        case MenuKind::Direction:
            if (row >= 0 && row < std::ssize(kDirectionChoices)) {
                editor.SetDirection(kDirectionChoices[row].direction);
            }
            break;
        case MenuKind::LaneTarget:
            // The signed std::ssize lets a row of -1 be compared as it is, and the check keeps the
            // index inside the table.
            if (row >= 0 && row < std::ssize(kControlTargetNames)) {
                editor.SetLaneTarget(laneTargetMenuLane_, kControlTargetNames[row].first);
            }
            break;
        default:
            break;
    }
}

}  // namespace kuv::vst3
