#pragma once

#include <array>
#include <cstdint>

#include "engine/int_range.h"
#include "engine/limits.h"
#include "engine/slot_fields.h"
#include "engine/slot_record.h"

namespace kuv {

/// How a note finds its slots.
enum class MappingMode : std::int32_t {
    Channel,  ///< A slot answers every note of its `channel`, and the note sets the pitch.
    Key,      ///< A slot answers its `key` on any channel, at the slot's own pitch.
};

inline constexpr IntRange kMasterOutputDbRange{-48, 12};

/// Everything that the sampler plays with, but for the samples.
struct SlotParamTable {
    MappingMode mode = MappingMode::Channel;
    std::int32_t masterOutputDb = 0;
    std::array<SlotParamRecord, kSlotCount> slots{};
};

/// The table of a new instrument; see `InitialSlotParams`.
[[nodiscard]] SlotParamTable InitialSlotTable() noexcept;

/// A table as it crosses the hooks: the mapping mode, the master output, then each slot's values
/// in the order of `kSlotFields`.
inline constexpr int kSlotParamBlockSize = 2 + kSlotCount * static_cast<int>(kSlotFields.size());
using SlotParamBlock = std::array<std::int32_t, kSlotParamBlockSize>;

[[nodiscard]] SlotParamBlock EncodeSlotParamBlock(const SlotParamTable& table) noexcept;

/// Does not clamp, except that every mapping mode but 0 means `MappingMode::Key`.
[[nodiscard]] SlotParamTable DecodeSlotParamBlock(const SlotParamBlock& block) noexcept;

}  // namespace kuv
