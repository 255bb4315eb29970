/*
 * Keeps showing a value apart from reporting it: `ChangeValue` goes through `ShowValue` and adds
 * the listener call.
 */
#include "ui/controls/control.h"

#include <cmath>

namespace kuv::vst3::winui {

void DisableToolkitDefaultValueClick() {
    VSTGUI::CControl::CheckDefaultValueEventFunc = [](VSTGUI::CControl*, VSTGUI::MouseDownEvent&) {
        return false;
    };
}

Control::Control(const CRect& rect, IControlListener* controlListener, int controlTag)
    : CControl(rect, controlListener, controlTag) {
    DisableToolkitDefaultValueClick();
}

int Control::IntValue() const {
    return static_cast<int>(std::lround(getValue()));
}

void Control::ShowValue(int newValue) {
    const float before = getValue();
    setValue(static_cast<float>(newValue));
    // Compares what was actually stored, so a request beyond the range while already at the limit
    // causes no redraw, and for the same reason no report in `ChangeValue`.
    if (getValue() != before) {
        invalid();
    }
}

void Control::ChangeValue(int newValue) {
    const int before = IntValue();
    ShowValue(newValue);
    if (IntValue() != before) {
        valueChanged();
    }
}

}  // namespace kuv::vst3::winui
