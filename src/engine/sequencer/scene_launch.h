#pragma once

#include <cstdint>
#include <optional>

#include "engine/sequencer/compiled_scenes.h"

namespace kuv {

struct AudioEngine;

/// Any thread but the audio thread. Installs the scenes that automation and learned controllers
/// launch. From then on the host's scene parameter launches only a scene other than the current
/// one. What is playing does not change. `song` as for `SequencerCore::InstallScenes`: nothing
/// changes, and the result is false, when a restore has begun another song since.
bool ApplyPatternRecords(AudioEngine& engine, const CompiledScenes& scenes,
                         std::optional<std::uint64_t> song = std::nullopt);

/// Audio thread. Queues an installed scene for the next point of the launch grid, and tells the
/// editor where that is, or that nothing was launched. Ignores a number that is no scene's.
void QueueSceneLaunch(AudioEngine& engine, int scene) noexcept;

/// Audio thread, after the sequencer's block. Notes for the stored document the scene or the
/// track's pattern that a launch has made current; a launch that the transport's stop cancelled
/// makes none, and nor does one that a restore dropped.
void NoteLaunches(AudioEngine& engine) noexcept;

}  // namespace kuv
