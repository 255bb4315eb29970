#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/ui/test_frame.h"
#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

using Reports = std::vector<std::string>;

inline constexpr CRect kEditorRect{0, 0, 1024, 754};
/// On the backdrop of every dialog.
inline constexpr CPoint kOutside{2, 2};

/// A dialog that covers a frame, and a log of what it reports.
template <typename Dialog>
struct DialogRig {
    template <typename... Arguments>
    explicit DialogRig(Arguments... arguments)
        : dialog(frame.Add<Dialog>(kEditorRect, arguments...)) {}

    /// Logs each call as the name followed by the arguments.
    template <typename... Parameters>
    void Watch(std::function<void(Parameters...)>& callback, const char* name) {
        callback = [this, name](Parameters... arguments) {
            std::ostringstream line;
            line << name;
            ((line << ' ' << arguments), ...);
            reports.push_back(line.str());
        };
    }

    /// What was reported since the last call.
    Reports Take() { return std::exchange(reports, {}); }

    Reports Click(const CPoint& where) {
        frame.Click(where);
        return Take();
    }

    Reports Drag(const CPoint& from, const CPoint& to) {
        frame.Drag(from, to);
        return Take();
    }

    /// Clicks each point in turn and expects its report, or none for an empty text.
    void ExpectClicks(const std::vector<std::pair<CPoint, std::string>>& clicks) {
        for (const auto& [where, report] : clicks) {
            EXPECT_EQ(Click(where), report.empty() ? Reports{} : Reports{report})
                << "at " << where.x << ", " << where.y;
        }
    }

    Reports reports;
    test::TestFrame frame;
    Dialog& dialog;
};

inline void ExpectRect(const CRect& actual, const CRect& expected) {
    constexpr double kTolerance = 1e-9;
    EXPECT_NEAR(actual.left, expected.left, kTolerance);
    EXPECT_NEAR(actual.top, expected.top, kTolerance);
    EXPECT_NEAR(actual.right, expected.right, kTolerance);
    EXPECT_NEAR(actual.bottom, expected.bottom, kTolerance);
}

}  // namespace kuv::vst3::winui
