#pragma once

#include <array>

#include "engine/limits.h"
#include "engine/sequencer/pattern_record.h"

namespace kuv {

/// What the engine needs to launch a document's scenes by itself.
struct CompiledScenes {
    /// Empty for a scene that the document does not have.
    std::array<PatternRecord, kSceneCount> records;
    /// The launch resolution: 1, 4, 8 or 16.
    int resolution = 1;
    /// The document's current scene.
    int scene = 0;
};

}  // namespace kuv
