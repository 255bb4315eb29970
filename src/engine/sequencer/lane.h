#pragma once

#include <array>

#include "engine/control_target.h"
#include "engine/int_range.h"

namespace kuv {

/// The lanes of a pattern, in the order in which documents keep them.
enum class Lane { Gate, Tie, Notes, Fix, Octave, Velocity, Length, Probability, CcA, CcB };

inline constexpr std::array kAllLanes{Lane::Gate,   Lane::Tie,      Lane::Notes,  Lane::Fix,
                                      Lane::Octave, Lane::Velocity, Lane::Length, Lane::Probability,
                                      Lane::CcA,    Lane::CcB};
inline constexpr int kLaneCount = static_cast<int>(kAllLanes.size());

/// The longest lane, in steps.
inline constexpr int kMaxSteps = 64;
inline constexpr int kDefaultLastStep = 16;

/// The values of the tie lane.
enum class TieMode {
    Off,    ///< The note lasts as long as the length lane says.
    Hold,   ///< It lasts until the track's next note.
    Glide,  ///< It also runs legato into that note.
};

inline constexpr IntRange kLastStepRange{1, kMaxSteps};

/// What a step of the lane may hold in a document.
[[nodiscard]] constexpr IntRange LaneValueRange(Lane lane) noexcept {
    switch (lane) {
        case Lane::Tie:
            return {0, 2};
        case Lane::Notes:
            return {-12, 12};
        case Lane::Octave:
            return {-3, 3};
        case Lane::Velocity:
            return {0, 127};
        case Lane::Length:
            return kPercentRange;
        case Lane::Probability:
            return {0, 6};
        case Lane::CcA:
        case Lane::CcB:
            return kModulationRange;
        default:
            return {0, 1};
    }
}

}  // namespace kuv
