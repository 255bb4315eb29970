/*
 * Counts the locks, allocations and frees that a piece of work makes, by passing the calls through
 * wrappers that raise a shared counter and then call the real function.
 */
#include "engine/realtime_watch.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<int> blockingCalls{0};
std::atomic<int> frees{0};

}  // namespace

// With `--wrap`, the linker sends calls of a symbol to `__wrap_` plus its name, so the names below
// must be the exact mangled ones.
#define KUV_WATCH(Result, symbol, parameters, arguments, counters) \
    extern "C" Result __real_##symbol parameters;                  \
    extern "C" Result __wrap_##symbol parameters {                 \
        counters;                                                  \
        return __real_##symbol arguments;                          \
    }

KUV_WATCH(int, pthread_mutex_lock, (void* mutex), (mutex), ++blockingCalls)
KUV_WATCH(void, _ZdlPv, (void* memory), (memory), (++blockingCalls, ++frees))
#ifdef _WIN32
KUV_WATCH(void*, _Znwy, (std::size_t size), (size), ++blockingCalls)
KUV_WATCH(void, _ZdlPvy, (void* memory, std::size_t size), (memory, size),
          (++blockingCalls, ++frees))
#else
KUV_WATCH(void*, _Znwm, (std::size_t size), (size), ++blockingCalls)
KUV_WATCH(void, _ZdlPvm, (void* memory, std::size_t size), (memory, size),
          (++blockingCalls, ++frees))
#endif

int kuv::test::CountBlockingCalls(const std::function<void()>& work) {
    // The counter is shared by the whole process, so a nested call would reset the outer count.
    blockingCalls = 0;
    work();
    return blockingCalls;
}

int kuv::test::CountFrees(const std::function<void()>& work) {
    frees = 0;
    work();
    return frees;
}
