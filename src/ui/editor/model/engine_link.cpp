/*
 * Fills the link's own hook table once; without an engine it stays value-initialised.
 */
#include "ui/editor/model/engine_link.h"

#include "document/make_engine_hooks.h"

namespace kuv::vst3 {

EngineLink::EngineLink(AudioEngine* engine) noexcept : engine_{engine} {
    if (engine_ != nullptr) {
        MakeEngineHooks(hooks_, engine_);
    }
}

}  // namespace kuv::vst3
