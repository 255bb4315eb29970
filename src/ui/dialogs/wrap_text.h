#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kuv::vst3::winui {

/// Breaks a message at its newlines, and at spaces into lines of at most 46 bytes. A longer word
/// stands alone on its line. The result has no empty lines at its end.
[[nodiscard]] std::vector<std::string> WrapText(std::string_view text);

}  // namespace kuv::vst3::winui
