#pragma once

#include <array>
#include <chrono>
#include <cstdint>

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

/// The sum of red, green and blue in the window's corner, which the backdrop of a menu or a
/// question darkens. Black until the window has been drawn. Linux only.
[[nodiscard]] inline int CornerBrightness(const host::EditorWindow& window) {
    const std::uint32_t colour = window.ColourAt(4, 4);
    return static_cast<int>((colour >> 16 & 0xFF) + (colour >> 8 & 0xFF) + (colour & 0xFF));
}

/// Clicks at `point` and lets the window tick until the backdrop of the menu or the question that
/// the click opens has darkened the window's corner, for at most `kLongestWindowWait`, and says
/// whether it did. The next click goes into what opened, and one that came before it would reach
/// what lies under it, such as a button that opens a file selector. The test host reads no
/// colours on Windows; there the click gets a few ticks.
[[nodiscard]] inline bool ClickToOpen(host::EditorWindow& window, std::array<int, 2> point) {
#if defined(_WIN32)
    window.Click(point[0], point[1]);
    window.Run(std::chrono::milliseconds{120});
    return true;
#else
    // The pointer's move brings the window to the front, where its corner can be seen once it has
    // been drawn there, and holds still.
    window.Move(point[0], point[1]);
    int before = 0;
    int still = 0;
    (void)RunUntil(window, [&] {
        const int now = CornerBrightness(window);
        still = now == before ? still + 1 : 0;
        before = now;
        return now > 0 && still >= 5;
    });
    window.Click(point[0], point[1]);
    return RunUntil(window, [&] { return CornerBrightness(window) < before; });
#endif
}

/// One instance of the built bundle, with a storage folder of its own.
struct PluginRig {
    PrivateStorage storage;
    host::PluginInstance instance{BuiltBundle()};
};

}  // namespace kuv::test
