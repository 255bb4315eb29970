#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/sequencer/pattern_snapshot.h"

namespace kuv {

/// The flat form of a `PatternSnapshot`, in which patterns reach the engine and are saved in the
/// host's project: `kPatternRecordWords` words at fixed places, the first of them the tag.
using PatternRecord = std::vector<std::uint32_t>;
using PatternRecordView = std::span<const std::uint32_t>;

inline constexpr std::size_t kPatternRecordWords = 11112;
/// The bytes "1VUK" as a little-endian word.
inline constexpr std::uint32_t kPatternRecordTag = 0x4B555631;

/// Writes the snapshot out as it is, without checking any range.
[[nodiscard]] PatternRecord EncodePatternRecord(const PatternSnapshot& snapshot);

/// Reads at most `activeTrackCount` tracks and clamps every field into its range, except for pool
/// notes, chord intervals and step notes, where any value is playable. Nothing when the record is
/// too short or lacks the tag; words beyond a record's length are ignored.
[[nodiscard]] std::optional<PatternSnapshot> DecodePatternRecord(
    PatternRecordView record, int activeTrackCount = kMaxTracks) noexcept;

}  // namespace kuv
