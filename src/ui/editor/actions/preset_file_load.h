#pragma once

#include <filesystem>

#include "ui/editor/actions/action_context.h"

namespace kuv::vst3 {

/// Makes a preset file the editor's document and sends it to the engine, as one undo step. A
/// plain preset leaves the sequencer as it was. The preset takes the file's name, whatever the
/// file says. True when a sampler or a sequencer section was applied; a file that cannot be read
/// changes nothing. Refreshes what it changed. User-interface thread only.
bool LoadPresetFile(const ActionContext& context, const std::filesystem::path& file);

}  // namespace kuv::vst3
