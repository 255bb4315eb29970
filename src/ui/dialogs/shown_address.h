#pragma once

#include <string>
#include <string_view>

namespace kuv::vst3::winui {

/// A web or mail address as people write it: without its scheme and without a closing slash.
[[nodiscard]] std::string ShownAddress(std::string_view url);

}  // namespace kuv::vst3::winui
