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

/// Lets the window tick until the editor has made it at least `height` pixels high, as it does
/// once it has opened, for at most `kLongestWindowWait`.
inline void RunUntilShown(host::EditorWindow& window, int height) {
    constexpr std::chrono::milliseconds kTicks{120};
    for (auto waited = std::chrono::milliseconds{0};
         waited < kLongestWindowWait && window.Size().getHeight() < height; waited += kTicks) {
        window.Run(kTicks);
    }
}

/// One instance of the built bundle, with a storage folder of its own.
struct PluginRig {
    PrivateStorage storage;
    host::PluginInstance instance{BuiltBundle()};
};

}  // namespace kuv::test
