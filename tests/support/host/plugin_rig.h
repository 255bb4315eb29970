#pragma once

#include <chrono>

#include "host/editor_window.h"
#include "host/player.h"
#include "support/host/built_bundle.h"
#include "support/private_storage.h"

namespace kuv::test {

/// How long a test of the window lets it tick while waiting for what a quiet machine shows within
/// a few ticks: a slow build, or Wine on a loaded machine, shows it late.
inline constexpr std::chrono::milliseconds kLongestWindowWait{10000};

/// Lets the window tick until `condition` holds, for at most `deadline`, and says whether it held:
/// what the editor does on its timer or another thread does late on a slow build or a loaded
/// machine. The condition is asked before each slice of a few milliseconds and once at the end.
template <typename Condition>
[[nodiscard]] bool RunUntil(host::EditorWindow& window, Condition&& condition,
                            std::chrono::milliseconds deadline = kLongestWindowWait) {
    constexpr std::chrono::milliseconds kSlice{10};
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return condition();
        }
        window.Run(kSlice);
    }
    return true;
}

/// Lets the window tick until the editor has made it at least `height` pixels high, as it does
/// once it has opened, for at most `kLongestWindowWait`.
inline void RunUntilShown(host::EditorWindow& window, int height) {
    (void)RunUntil(window, [&window, height] { return window.Size().getHeight() >= height; });
}

/// One instance of the built bundle, with a storage folder of its own.
struct PluginRig {
    PrivateStorage storage;
    host::PluginInstance instance{BuiltBundle()};
};

}  // namespace kuv::test
