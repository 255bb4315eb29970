/*
 * Adds press tracking to a control and turns a completed press into a click. Down, move, up and
 * cancel all go through `SetPressed`, and a release calls `OnClick` only if the press still holds.
 * Derived classes adapt it through `TakesPresses`, `OnClick` and `OnPressedChanged`.
 */
#pragma once

#include "ui/controls/control.h"

namespace kuv::vst3::winui {

/// Makes a button of the toolkit control `Base`. It is pressed while the held pointer is inside it,
/// and only a release inside is a click.
template <typename Base>
class Clickable : public Base {
public:
    [[nodiscard]] bool IsPressed() const { return pressed_; }

    CMouseEventResult onMouseDown(CPoint&, const CButtonState& buttons) override {
        if (!buttons.isLeftButton() || !TakesPresses()) {
            return kMouseEventNotHandled;
        }
        SetPressed(true);
        return kMouseEventHandled;
    }

    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override {
        if (!buttons.isLeftButton()) {
            return kMouseEventNotHandled;
        }
        // Sliding out releases the look and sliding back in presses it again, all within one hold.
        SetPressed(this->getViewSize().pointInside(where));
        return kMouseEventHandled;
    }

    CMouseEventResult onMouseUp(CPoint& where, const CButtonState&) override {
        // `TakesPresses` is asked again, so a control disabled during the hold does not click. The
        // result is stored first because the next line clears `pressed_`.
        const bool clicked = pressed_ && TakesPresses() && this->getViewSize().pointInside(where);
        SetPressed(false);
        if (clicked) {
            OnClick();
        }
        return kMouseEventHandled;
    }

    CMouseEventResult onMouseCancel() override {
        SetPressed(false);
        return kMouseEventHandled;
    }

protected:
    using Base::Base;

    [[nodiscard]] virtual bool TakesPresses() const { return true; }

    /// Reports 1 and falls back to 0.
    virtual void OnClick() {
        // The listener has to be told between the two calls, while the value still reads 1.
        this->setValue(1.0F);
        this->valueChanged();
        this->setValue(0.0F);
    }

    virtual void OnPressedChanged() { this->invalid(); }

    void SetPressed(bool pressed) {
        if (pressed_ != pressed) {
            pressed_ = pressed;
            OnPressedChanged();
        }
    }

private:
    bool pressed_ = false;
};

using Button = Clickable<Control>;

}  // namespace kuv::vst3::winui
