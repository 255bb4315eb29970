#pragma once

#include <cstdint>

namespace kuv::vst3::winui {

/// What the preset browser was opened for.
enum class PresetBrowserMode : std::uint32_t { Load, Save };

}  // namespace kuv::vst3::winui
