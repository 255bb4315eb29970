#pragma once

#include <random>

#include <pluginterfaces/gui/iplugview.h>

namespace kuv::test {

/// Plays with an open editor as a restless user would, for the soak: clicks, drags, wheel turns
/// and keys at places that `random` picks. The user-interface thread only, while audio runs.
void PlayWithEditor(Steinberg::IPlugView& view, std::mt19937& random);

}  // namespace kuv::test
