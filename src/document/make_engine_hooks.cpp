/*
 * Completes the engine's hook table with the one hook that has to read a document.
 */
#include "document/make_engine_hooks.h"

#include "document/compile.h"
#include "engine/sequencer/scene_launch.h"

namespace kuv {

void MakeEngineHooks(EngineHooks& table, void* engine) noexcept {
    FillEngineHooks(table, engine);
    table.loadStepsJson = [](void* address, const char* text, std::int32_t length) {
        CompiledScenes scenes;
        // The records are applied only after the whole text has been read, so a refused one
        // changes nothing.
        if (text && length > 0 && LoadStepsJson({text, text + length}, scenes)) {
            ApplyPatternRecords(*static_cast<AudioEngine*>(address), scenes);
        }
    };
}

}  // namespace kuv
