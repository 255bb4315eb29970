#pragma once

#include <functional>

namespace kuv::test {

/// How often `work` calls `new` or `delete` or locks a mutex; no other thread may run meanwhile.
/// The program is linked with `--wrap` for these, which leaves the sanitizers' allocators in place.
[[nodiscard]] int CountBlockingCalls(const std::function<void()>& work);

/// How often `work` calls `delete`, in any of its spellings, under the same conditions: the end of
/// a take may allocate on the audio thread, but it frees nothing there.
[[nodiscard]] int CountFrees(const std::function<void()>& work);

}  // namespace kuv::test
