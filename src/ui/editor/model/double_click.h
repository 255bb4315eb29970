#pragma once

#include <optional>
#include <utility>

namespace kuv::vst3 {

/// Tells a second click on the same thing from a first one, where the view reports only clicks.
template <typename Target>
class DoubleClick {
public:
    static constexpr double kIntervalMs = 350.0;

    /// Counts a click. True when the one before it hit the same target within the interval.
    [[nodiscard]] bool Click(Target target, double nowMs) {
        const bool isDouble = lastTarget_ == target && nowMs - lastClickMs_ < kIntervalMs;
        lastTarget_ = std::move(target);
        lastClickMs_ = nowMs;
        return isDouble;
    }

    /// Makes the next click a first one.
    void Forget() { lastTarget_.reset(); }

private:
    std::optional<Target> lastTarget_;
    double lastClickMs_ = 0.0;
};

}  // namespace kuv::vst3
