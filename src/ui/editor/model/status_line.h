#pragma once

#include <string>

namespace kuv::vst3 {

/// What the top bar says about the last change. It is kept apart from the label that shows it,
/// so that a running text survives a rebuild of the views.
class StatusLine {
public:
    static constexpr double kShownMs = 3000.0;

    /// Showing the same texts again restarts their time.
    void Show(std::string title, std::string value, double nowMs);
    void ClearIfExpired(double nowMs);

    [[nodiscard]] const std::string& Title() const { return title_; }
    [[nodiscard]] const std::string& Value() const { return value_; }

private:
    std::string title_;
    std::string value_;
    double lastChangedDeadlineMs_ = 0.0;
};

}  // namespace kuv::vst3
