/*
 * Keeps a process-wide list of engines by address, so that a received number becomes a shared
 * pointer by lookup and is never dereferenced. The references are weak, so the list does not
 * prolong an engine's life, and a mutex guards it.
 */
#include "plugin/engine_message.h"

#include <map>
#include <mutex>

#include "engine/audio_engine.h"

namespace kuv {
namespace {

std::mutex liveEnginesMutex;
std::map<std::int64_t, std::weak_ptr<AudioEngine>> liveEngines;

}  // namespace

std::shared_ptr<AudioEngine> MakeLiveEngine() {
    // Not make_shared, or the list would keep a dead engine's large record allocated.
    std::shared_ptr<AudioEngine> engine = std::make_unique<AudioEngine>();
    const std::scoped_lock lock{liveEnginesMutex};
    std::erase_if(liveEngines, [](const auto& entry) { return entry.second.expired(); });
    liveEngines[EngineAddress(engine.get())] = engine;
    return engine;
}

std::int64_t EngineAddress(const AudioEngine* engine) noexcept {
    return reinterpret_cast<std::intptr_t>(engine);
}

std::shared_ptr<AudioEngine> FindLiveEngine(std::int64_t address) {
    const std::scoped_lock lock{liveEnginesMutex};
    const auto entry = liveEngines.find(address);
    // `lock` gives null for an engine whose last owner has gone but whose entry is not yet swept
    // out.
    return entry == liveEngines.end() ? nullptr : entry->second.lock();
}

}  // namespace kuv
