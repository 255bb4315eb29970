#pragma once

#include <functional>

namespace kuv::test {

/// How often `work` calls `new` or `delete` or locks a mutex on this thread. The program is linked
/// with `--wrap` for these, which leaves the sanitizers' own allocators in place.
[[nodiscard]] int CountBlockingCalls(const std::function<void()>& work);

}  // namespace kuv::test
