#pragma once

#include <cstdint>
#include <memory>

// How the controller comes to know the processor's engine: the processor sends its address, and
// the controller looks that up among the engines that this module has made. Any thread.

namespace kuv {

struct AudioEngine;

inline constexpr char kEngineMessageId[] = "KuvEngineHooks";
inline constexpr char kEngineAddressAttribute[] = "enginePtr";

/// A new engine, which `FindLiveEngine` finds for as long as anyone holds it.
[[nodiscard]] std::shared_ptr<AudioEngine> MakeLiveEngine();

[[nodiscard]] std::int64_t EngineAddress(const AudioEngine* engine) noexcept;

/// Null for an address that is not a live engine's, such as one from another process.
[[nodiscard]] std::shared_ptr<AudioEngine> FindLiveEngine(std::int64_t address);

}  // namespace kuv
