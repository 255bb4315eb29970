#pragma once

#include <type_traits>

namespace kuv {

/// The result of `call`, or `failure` when it throws: no exception may reach the host.
template <typename Call>
auto Shielded(std::invoke_result_t<Call> failure, Call call) noexcept {
    try {
        return call();
    } catch (...) {
        return failure;
    }
}

}  // namespace kuv
