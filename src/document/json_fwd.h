#pragma once

#include <nlohmann/json_fwd.hpp>

namespace kuv {

/// A JSON value whose objects list their keys in ascending byte order.
using Json = nlohmann::json;

}  // namespace kuv
