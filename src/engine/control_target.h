#pragma once

#include <cstdint>

#include "engine/int_range.h"

namespace kuv {

/// The slot setting that a control lane of the sequencer modulates. The codes are stored in
/// pattern records.
enum class ControlTarget : std::int32_t {
    None,
    Start,
    End,
    Loop,
    Hpf,
    Lpf,
    Attack,
    Release,
    Pan,
    Level,
    LoopMode,
    Fine,
};

/// The codes that name a setting, which leaves out `None`.
inline constexpr int kControlTargetCount = 11;
inline constexpr IntRange kControlTargetCodes{1, kControlTargetCount};

/// The parts of the controller number that carries a control lane; see `EngineEvent::data1`.
inline constexpr int kControlTargetBits = 63;
inline constexpr int kControlHighValueBit = 64;

/// How far a control lane can move a setting.
inline constexpr IntRange kModulationRange{-100, 100};

}  // namespace kuv
