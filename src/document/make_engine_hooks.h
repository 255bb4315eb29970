#pragma once

#include "engine/engine_hooks.h"

namespace kuv {

/// Fills in the address of an `AudioEngine` and all of its hooks. This lives in the document layer
/// because `loadStepsJson` reads a document, which the engine cannot.
void MakeEngineHooks(EngineHooks& table, void* engine) noexcept;

}  // namespace kuv
