#pragma once

#include <string>

#include "document/preset_document.h"

// A heavy document: every slot holds a sample of 30 seconds.

namespace kuv::bench {

inline constexpr int kStateSampleSeconds = 30;
inline constexpr std::uint32_t kStateSampleRate = 48000;

/// Each slot's sample is a different tone, so no two share their bytes.
[[nodiscard]] PresetDocument HeavyPreset();
/// The preset with the default sequencer, as the host's state stores it.
[[nodiscard]] std::string DocumentText(const PresetDocument& preset);
/// `DocumentText` of `HeavyPreset`, made once.
[[nodiscard]] const std::string& HeavyText();
/// The bytes of the six WAV files.
[[nodiscard]] std::uint64_t HeavyWavBytes();

}  // namespace kuv::bench
