#pragma once

#include <string_view>

namespace kuv {

/// True when Windows would take a file or folder of this name for a device: "CON", "NUL", "COM1"
/// and their kin, in any letter case and with any extension. The answer is the same on every
/// platform, because libraries and exports travel between them.
[[nodiscard]] bool IsWindowsDeviceName(std::string_view fileName);

}  // namespace kuv
