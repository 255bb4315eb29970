#pragma once

#include <pluginterfaces/base/funknown.h>

namespace kuv {

// Hosts store these ids in their projects. They must never change.
inline const Steinberg::FUID KuvSampleProcessorUID(0xA53BF085, 0xF5A04263, 0x63FF9300, 0xC7A6EE01);
inline const Steinberg::FUID KuvSampleControllerUID(0x0BA648F0, 0x5D4D6016, 0x0A30679C, 0xAF67676C);

}  // namespace kuv
