#pragma once

#include <functional>

namespace kuv::test {

/// How often `work` calls `new` or `delete` or locks a mutex; no other thread may run meanwhile.
/// The program is linked with `--wrap` for these, which leaves the sanitizers' allocators in place.
[[nodiscard]] int CountBlockingCalls(const std::function<void()>& work);

}  // namespace kuv::test
