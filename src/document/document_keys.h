#pragma once

#include <string_view>

// The member names that the document's writers, its readers and the scan for its samples share.

namespace kuv {

/// The two sections of a combined document.
inline constexpr std::string_view kSamplerKey = "kuv_sample";
inline constexpr std::string_view kSequencerKey = "kuv_steps";
/// In a sampler section: the slots, and each slot's embedded WAV file as base64.
inline constexpr std::string_view kSlotsKey = "slots";
inline constexpr std::string_view kSampleDataKey = "sample_data";

}  // namespace kuv
