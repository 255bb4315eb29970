/*
 * Connects the engine's sequencer with its records of scene changes: it installs compiled scenes,
 * launches a scene and passes on launches that have happened.
 */
#include "engine/sequencer/scene_launch.h"

#include <limits>

#include "engine/audio_engine.h"

namespace kuv {

bool ApplyPatternRecords(AudioEngine& engine, const CompiledScenes& scenes,
                         std::optional<std::uint64_t> song) {
    if (!engine.Sequencer.InstallScenes(scenes, song)) {
        return false;
    }
    // Changes only after a successful install, so a refused one leaves the previous scene in
    // place.
    engine.LastHostScene = scenes.scene;
    return true;
}

void QueueSceneLaunch(AudioEngine& engine, int scene) noexcept {
    if (!IsScene(scene)) {
        return;
    }
    const auto position = engine.Sequencer.LaunchScene(scene);
    // A launch without a position is still reported, with NaN in its place.
    engine.Notifications.Push({scene, position.value_or(std::numeric_limits<double>::quiet_NaN())});
}

void NoteLaunches(AudioEngine& engine) noexcept {
    // Scene and track pattern are tested separately, as either may be absent.
    engine.Sequencer.NoteLaunched(
        [&engine](std::optional<int> scene, std::optional<TrackPattern> launched) {
            if (scene) {
                engine.Changes.NoteScene(*scene);
            }
            if (launched) {
                engine.Changes.NoteTrackPattern(launched->track, launched->pattern);
            }
        });
}

}  // namespace kuv
