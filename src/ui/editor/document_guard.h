#pragma once

#include <functional>
#include <mutex>

namespace kuv::vst3 {

/// The editor's recursive document mutex, which tells the editor each time a thread takes it
/// first and lets go of it altogether: an event, a tick or a host call begins or has ended, and
/// the documents may change or may have changed. Lockable, so that the standard locks take it.
class DocumentGuard {
public:
    /// Both run on the thread that takes or lets go, with the guard held; they must not throw.
    DocumentGuard(std::function<void()> onFirstTake, std::function<void()> onLastRelease)
        : onFirstTake_{std::move(onFirstTake)}, onLastRelease_{std::move(onLastRelease)} {}

    void lock() {
        mutex_.lock();
        Took();
    }
    [[nodiscard]] bool try_lock() {
        if (!mutex_.try_lock()) {
            return false;
        }
        Took();
        return true;
    }
    void unlock() {
        if (depth_ == 1 && onLastRelease_) {
            onLastRelease_();
        }
        --depth_;
        mutex_.unlock();
    }

private:
    void Took() {
        if (++depth_ == 1 && onFirstTake_) {
            onFirstTake_();
        }
    }

    std::recursive_mutex mutex_;
    /// How often the holder has taken it; only the holder touches it.
    int depth_ = 0;
    std::function<void()> onFirstTake_;
    std::function<void()> onLastRelease_;
};

}  // namespace kuv::vst3
