#include "engine/sequencer/scene_launch.h"

#include <limits>

#include "engine/audio_engine.h"

namespace kuv {

void ApplyPatternRecords(AudioEngine& engine, const CompiledScenes& scenes) {
    engine.Sequencer.InstallScenes(scenes);
    engine.LastHostScene = scenes.scene;
}

void QueueSceneLaunch(AudioEngine& engine, int scene) noexcept {
    if (!IsScene(scene)) {
        return;
    }
    const auto position = engine.Sequencer.LaunchScene(scene);
    // Told first, as a slot setting is reported first: a reader that has seen the note can find
    // the notice.
    engine.Notifications.Push({scene, position.value_or(std::numeric_limits<double>::quiet_NaN())});
    if (position) {
        engine.Changes.NoteScene(scene);
    }
}

}  // namespace kuv
