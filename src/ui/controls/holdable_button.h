#pragma once

#include "ui/controls/clickable.h"

namespace kuv::vst3::winui {

/// A button that can report how long it is held instead of its clicks.
class HoldableButton : public Button {
public:
    /// In hold mode the press reports 1, and its end 0: a release anywhere, or a cancel.
    void SetHoldMode(bool holdMode) { holdMode_ = holdMode; }

    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;

protected:
    using Button::Button;

private:
    void OnClick() override;
    void OnPressedChanged() override;

    bool holdMode_ = false;
};

}  // namespace kuv::vst3::winui
