#pragma once

#include <array>

#include "engine/sequencer/lane.h"
#include "engine/sequencer/step_timing.h"
#include "ui/controls/bar_lane.h"
#include "ui/controls/caption.h"
#include "ui/controls/chip.h"
#include "ui/controls/swing_knob.h"
#include "ui/controls/toggle_lane.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

inline constexpr int kScenePads = 8;
inline constexpr int kPatternPads = 8;
inline constexpr int kStepPages = 4;

/// The value lane's selectors, top to bottom, with the lane that each shows.
inline constexpr std::array kLaneSelectorLanes{Lane::Notes,  Lane::Octave,      Lane::Velocity,
                                               Lane::Length, Lane::Probability, Lane::CcA,
                                               Lane::CcB};

/// The views of the sequencer panel that change after the build. The frame owns them.
struct SequencerPanelViews {
    winui::SwingKnob* swingKnob = nullptr;
    winui::Chip* resyncChip = nullptr;
    std::array<winui::Chip*, kScenePads> scenePads{};
    winui::Chip* launchQuantizeChip = nullptr;
    winui::Chip* sceneCopyChip = nullptr;
    winui::Chip* sceneSwapChip = nullptr;
    winui::ToggleLane* gateLane = nullptr;
    winui::ToggleLane* holdLane = nullptr;
    std::array<winui::Caption*, winui::StepLane::kColumns> stepValueCaptions{};
    winui::BarLane* valueLane = nullptr;
    std::array<winui::Chip*, kLaneSelectorLanes.size()> laneSelectors{};
    std::array<winui::Chip*, kStepPages> pageButtons{};
    winui::Chip* lastAllChip = nullptr;
    winui::Chip* lastLaneChip = nullptr;
    winui::Chip* stepLengthChip = nullptr;
    winui::Chip* directionChip = nullptr;
    std::array<winui::Chip*, kPatternPads> patternPads{};
    winui::Chip* patternCopyChip = nullptr;
    winui::Chip* patternSwapChip = nullptr;
    winui::Chip* patternClearChip = nullptr;
    winui::Chip* chordMemoryChip = nullptr;
};

/// Adds every view of the sequencer panel to the frame, in drawing order, showing no document
/// yet: the value lane takes the range of `shownLane`.
void BuildSequencerPanelViews(BuildTarget& target, SequencerPanelViews& views, Lane shownLane);

/// The value lane's range and look for a lane kind.
void SetValueLaneKind(winui::BarLane& lane, Lane kind);

}  // namespace kuv::vst3
