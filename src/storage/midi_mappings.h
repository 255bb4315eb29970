#pragma once

#include <array>
#include <cstdint>

#include "engine/slot_target.h"

namespace kuv {

struct EngineHooks;

/// The controller bound to each slot target, indexed by the target's number. The bindings belong
/// to the user, not to a project: all instances share them through one file.
using MidiMappingTable = std::array<std::uint32_t, kSlotTargetCount>;

inline constexpr std::uint32_t kNoController = 0;

[[nodiscard]] constexpr bool IsLearnableController(int number) noexcept {
    return number >= 1 && number <= kMaxMidiValue;
}

/// A target for which the file holds no learnable controller has `kNoController`.
[[nodiscard]] MidiMappingTable LoadMidiMappings();

/// Replaces the whole file, whatever another instance wrote. True when it was written.
bool SaveMidiMappings(const MidiMappingTable& table);

/// Hands the saved table to the engine. Does nothing without the hook.
void ApplyMidiMappings(const EngineHooks* hooks);

}  // namespace kuv
