#pragma once

#include <array>

namespace kuv {

/// Voices work through a block in chunks of at most this many frames, one stage after the other.
/// That keeps each loop short enough for the compiler to vectorise, and the buffers on the stack.
inline constexpr int kChunkFrames = 128;

/// One value for each frame of a chunk. Left uninitialised on purpose.
template <typename Value>
using Chunk = std::array<Value, kChunkFrames>;

}  // namespace kuv
