#pragma once

#include <functional>
#include <optional>

namespace kuv::vst3::winui {

/// Pairs clicks that follow each other within 350 ms. It serves the boxes that are dragged, where
/// only the release tells a click from a drag, too late for the toolkit's double-click flag.
class DoubleClickTimer {
public:
    DoubleClickTimer();

    /// Milliseconds of a clock that never goes back; the steady clock unless it is replaced.
    std::function<double()> nowMs;

    /// Counts a click. True when it completes a pair; the next one then starts a new pair.
    [[nodiscard]] bool IsDoubleClick();

private:
    std::optional<double> lastClickMs_;
};

}  // namespace kuv::vst3::winui
