/*
 * Reports a held press as a value: in hold mode, changes of the pressed state send 1 and 0, while
 * clicks and pointer moves are swallowed.
 */
#include "ui/controls/holdable_button.h"

namespace kuv::vst3::winui {

CMouseEventResult HoldableButton::onMouseMoved(CPoint& where, const CButtonState& buttons) {
    return holdMode_ && IsPressed() ? kMouseEventHandled : Button::onMouseMoved(where, buttons);
}

void HoldableButton::OnClick() {
    if (!holdMode_) {
        Button::OnClick();
    }
}

void HoldableButton::OnPressedChanged() {
    Button::OnPressedChanged();
    if (holdMode_) {
        ChangeValue(IsPressed() ? 1 : 0);
    }
}

}  // namespace kuv::vst3::winui
