#pragma once

#include <optional>
#include <utility>

namespace kuv::vst3::winui {

/// Follows one press of the mouse button to its release. `Part` tells the pressable things of a
/// view apart and compares with `==`. The pressed part is lit while the pointer is over it, and
/// only a release over it counts as a click.
template <typename Part>
class PressTracker {
public:
    void Press(const Part& part) {
        pressed_ = part;
        underPointer_ = part;
    }

    /// Takes what the pointer is over now. True when that changed during a press: time to redraw.
    bool Move(const std::optional<Part>& underPointer) {
        return pressed_ && std::exchange(underPointer_, underPointer) != underPointer;
    }

    /// Ends the press. Returns the pressed part when the pointer is over it.
    [[nodiscard]] std::optional<Part> Release(const std::optional<Part>& underPointer) {
        const bool clicked = pressed_ == underPointer;
        Cancel();
        return clicked ? underPointer : std::nullopt;
    }

    /// Ends the press without a click.
    void Cancel() { *this = {}; }

    /// The part on which the running press began, wherever the pointer is now.
    [[nodiscard]] const std::optional<Part>& Pressed() const { return pressed_; }

    /// The part that the running press is over now.
    [[nodiscard]] const std::optional<Part>& UnderPointer() const { return underPointer_; }

    /// True while this part is pressed and the pointer is over it.
    [[nodiscard]] bool IsLit(const Part& part) const {
        return pressed_ == part && underPointer_ == part;
    }

private:
    std::optional<Part> pressed_;
    std::optional<Part> underPointer_;
};

}  // namespace kuv::vst3::winui
