#pragma once

#include <random>

#include "host/editor_window.h"

namespace kuv::test {

/// Plays with the plug-in's open editor as a restless user would, for the soak: clicks, drags,
/// wheel turns and keys at places that `random` picks. The window's thread, while audio runs.
void PlayWithEditor(host::EditorWindow& window, std::mt19937& random);

}  // namespace kuv::test
