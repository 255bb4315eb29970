#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "document/sequencer_document.h"
#include "engine/control_target.h"

// What the sequencer panel and its menus write on their chips.

namespace kuv::vst3 {

/// A step's value as the caption under it shows it: the chance of a probability step by name,
/// any other value as a number.
[[nodiscard]] std::string ValueText(Lane lane, int value);

/// "1/16", "1/8D", "1/4T"; a code that is no step length reads as 1/16.
[[nodiscard]] std::string StepLengthLabel(int resolution);

/// "1 bar", "1/4", "1/8"; anything else reads as "1/16".
[[nodiscard]] std::string LaunchResolutionLabel(int launchResolution);

/// The arrow of a direction; an unknown one shows the forward arrow.
[[nodiscard]] std::string DirectionSymbol(Direction direction);

/// The targets of a control lane with their names, in the order in which its menu offers them.
inline constexpr std::array<std::pair<ControlTarget, std::string_view>, kControlTargetCount + 1>
    kControlTargetNames{{
        {ControlTarget::None, "OFF"},
        {ControlTarget::Start, "START"},
        {ControlTarget::End, "END"},
        {ControlTarget::Loop, "LOOP"},
        {ControlTarget::LoopMode, "LOOP MODE"},
        {ControlTarget::Hpf, "HPF"},
        {ControlTarget::Lpf, "LPF"},
        {ControlTarget::Attack, "ATTACK"},
        {ControlTarget::Release, "RELEASE"},
        {ControlTarget::Pan, "PAN"},
        {ControlTarget::Level, "LEVEL"},
        {ControlTarget::Fine, "FINE"},
    }};

/// "OFF", "START", ... "FINE"; an unknown code is "OFF".
[[nodiscard]] std::string ControlTargetName(ControlTarget target);

/// Longest name that a scene pad shows whole, in bytes.
inline constexpr std::size_t kSceneChipNameBytes = 10;

/// The scene's name, shortened with an ellipsis when it is longer than a pad holds; "Scene 4" for
/// the fourth pad when the scene has no name or does not exist.
[[nodiscard]] std::string SceneChipLabel(const SequencerDocument& document, int scene);

}  // namespace kuv::vst3
