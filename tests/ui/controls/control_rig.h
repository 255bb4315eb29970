/*
 * Places one control at a time in a small frame, registers the fixture as its listener and logs
 * each reported value until TakeReports empties the log.
 */
#pragma once

#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <vstgui/lib/controls/icontrollistener.h>

#include "support/ui/test_frame.h"
#include "ui/controls/control.h"

namespace kuv::vst3::winui {

/// A frame for one control, and the values that it has reported.
class ControlRig : public testing::Test, public IControlListener {
protected:
    static constexpr CRect kRect{10, 10, 110, 58};
    static constexpr CPoint kInside{60, 30};
    // On the right edge of kRect, which no longer counts as inside.
    static constexpr CPoint kOutside{110, 30};

    /// Replaces the control.
    template <typename View, typename... Arguments>
    View& Make(Arguments&&... arguments) {
        // References from an earlier Make must not be used after this.
        frame_.Frame().removeAll();
        return frame_.Add<View>(kRect, this, 1, std::forward<Arguments>(arguments)...);
    }

    std::vector<float> TakeReports() { return std::exchange(reports_, {}); }

    test::TestFrame frame_{120, 80};

private:
    void valueChanged(VSTGUI::CControl* control) override {
        reports_.push_back(control->getValue());
    }

    std::vector<float> reports_;
};

}  // namespace kuv::vst3::winui
