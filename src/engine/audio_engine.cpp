/*
 * Passes activation and restores on to the engine's parts; deactivation reaches the sampler alone,
 * not the sequencer.
 */
#include "engine/audio_engine.h"

namespace kuv {

void AudioEngine::SetActive(bool active) noexcept {
    if (active) {
        Sampler.PrepareSampler(SampleRate);
        Sequencer.Activate();
    } else {
        Sampler.DeactivateSampler();
    }
}

void AudioEngine::NoteStateRestored() noexcept {
    Sampler.DiscardParamChanges();
    Notifications.Discard();
}

}  // namespace kuv
