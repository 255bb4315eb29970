#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/sample_buffers.h"

// None of these filters against aliasing: the grain is part of the instrument's sound.

namespace kuv {

/// Interpolates linearly, or averages whole source samples when the rate falls to half or less.
/// An empty input, a rate that is not positive, and rates within half a hertz of each other give
/// the input back.
[[nodiscard]] FloatSampleBuffer ResampleBuffer(const FloatSampleBuffer& input, double targetRate);

/// Raises a lower rate to 44100 Hz by repeating samples, leaves any other rate (0 too) as it is,
/// and applies the gain with clipping. Nothing when the result would last more than ten minutes.
[[nodiscard]] std::optional<Pcm16Buffer> ResampleTo44100(std::span<const std::int16_t> samples,
                                                         std::uint32_t sampleRate, int gainDb);

/// Advances `step` source samples per output sample, interpolates linearly and puts the result
/// on 12-bit steps. Fewer than two samples, or a step that is not positive, give the input back.
/// Empty when the result would have more samples than ten minutes at 44100 Hz.
[[nodiscard]] std::vector<std::int16_t> ResampleByRatio(std::span<const std::int16_t> samples,
                                                        double step);

}  // namespace kuv
