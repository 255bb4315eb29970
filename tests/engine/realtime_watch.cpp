#include "engine/realtime_watch.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<int> blockingCalls{0};

}  // namespace

#define KUV_WATCH(Result, symbol, parameters, arguments) \
    extern "C" Result __real_##symbol parameters;        \
    extern "C" Result __wrap_##symbol parameters {       \
        ++blockingCalls;                                 \
        return __real_##symbol arguments;                \
    }

KUV_WATCH(int, pthread_mutex_lock, (void* mutex), (mutex))
KUV_WATCH(void, _ZdlPv, (void* memory), (memory))
#ifdef _WIN32
KUV_WATCH(void*, _Znwy, (std::size_t size), (size))
KUV_WATCH(void, _ZdlPvy, (void* memory, std::size_t size), (memory, size))
#else
KUV_WATCH(void*, _Znwm, (std::size_t size), (size))
KUV_WATCH(void, _ZdlPvm, (void* memory, std::size_t size), (memory, size))
#endif

int kuv::test::CountBlockingCalls(const std::function<void()>& work) {
    blockingCalls = 0;
    work();
    return blockingCalls;
}
