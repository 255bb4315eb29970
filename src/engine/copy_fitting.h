#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace kuv {

/// Copies as many of `values` as fit to the start of `target`, and returns their number.
template <typename Values, typename Target>
int CopyFitting(const Values& values, Target&& target) {
    const std::size_t count = std::min(std::size(values), std::size(target));
    std::copy_n(std::begin(values), count, std::begin(target));
    return static_cast<int>(count);
}

}  // namespace kuv
