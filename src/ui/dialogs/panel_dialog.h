#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "ui/controls/press_tracker.h"
#include "ui/dialogs/dialog_view.h"

namespace kuv::vst3::winui {

/// What lies under a point of a dialog. `Part` is the dialog's enumeration of its buttons and rows,
/// with `None` for all else.
template <typename Part>
struct DialogHit {
    Part part = Part::None;
    int index = -1;  ///< Which one, where the dialog has several of that part.

    bool operator==(const DialogHit&) const = default;
};

/// A modal panel over a dimmed editor, with the mouse rules that all of them follow. A press
/// outside the panel dismisses it. A button or row acts when it is released where it was pressed.
/// A press elsewhere on the panel may start a drag. Other buttons than the left are swallowed.
template <typename Part>
class PanelDialog : public DialogView {
public:
    using Hit = DialogHit<Part>;

    /// The button or row at this point; one that is hidden or disabled is not hit.
    [[nodiscard]] virtual Hit HitTest(const CPoint& where) const = 0;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) final;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) final;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) final;
    CMouseEventResult onMouseCancel() final;

protected:
    using DialogView::DialogView;

    enum class DragEnd { Released, Cancelled };

    struct HitArea {
        Part part;
        CRect rect;
        bool enabled = true;
    };

    /// The first enabled area that holds the point.
    [[nodiscard]] static std::optional<Hit> FirstHit(const CPoint& where,
                                                     std::initializer_list<HitArea> areas);

    /// True while this button or row is pressed and the pointer is over it.
    [[nodiscard]] bool IsHeld(Part part, int index = -1) const {
        return press_.IsLit({part, index});
    }
    /// The index of the one of these parts that is held, or -1.
    [[nodiscard]] int HeldIndex(Part part) const {
        const int index = press_.Pressed().value_or(Hit{}).index;
        return IsHeld(part, index) ? index : -1;
    }

private:
    [[nodiscard]] virtual CRect PanelRect() const = 0;
    /// Closes the dialog at the user's wish.
    virtual void Dismiss() = 0;
    /// Does what a click on this button or row stands for.
    virtual void ReleaseButton(Hit hit) = 0;

    /// A press on the panel that hit no button or row. True starts a drag.
    virtual bool BeginDrag(const CPoint&, const CButtonState&) { return false; }
    virtual void DragTo(const CPoint&) {}
    /// Comes once for every drag that began, however it ends.
    virtual void EndDrag(DragEnd) {}

    void CancelGesture() final;

    PressTracker<Hit> press_;
    bool dragging_ = false;
};

template <typename Part>
CMouseEventResult PanelDialog<Part>::onMouseDown(CPoint& where, const CButtonState& buttons) {
    if (!IsOpen()) {
        return kMouseEventNotHandled;
    }
    if (!buttons.isLeftButton()) {
        return kMouseEventHandled;
    }
    if (!PanelRect().pointInside(where)) {
        Dismiss();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    CancelGesture();
    if (const Hit hit = HitTest(where); hit.part != Part::None) {
        press_.Press(hit);
        invalid();
    } else {
        // Set first, so that a callback that closes the dialog at once ends the drag as well.
        dragging_ = true;
        if (!BeginDrag(where, buttons)) {
            dragging_ = false;
        }
    }
    return kMouseEventHandled;
}

template <typename Part>
CMouseEventResult PanelDialog<Part>::onMouseMoved(CPoint& where, const CButtonState& buttons) {
    const bool leftButtonDown = (buttons & VSTGUI::kLButton) != 0;
    if (!IsOpen() || !leftButtonDown || !(dragging_ || press_.Pressed())) {
        return kMouseEventNotHandled;
    }
    if (dragging_) {
        DragTo(where);
    } else if (press_.Move(HitTest(where) == press_.Pressed() ? press_.Pressed() : std::nullopt)) {
        invalid();
    }
    return kMouseEventHandled;
}

template <typename Part>
CMouseEventResult PanelDialog<Part>::onMouseUp(CPoint& where, const CButtonState&) {
    if (!IsOpen()) {
        return kMouseEventNotHandled;
    }
    if (std::exchange(dragging_, false)) {
        EndDrag(DragEnd::Released);
    } else if (press_.Pressed()) {
        invalid();
        if (const std::optional<Hit> clicked = press_.Release(HitTest(where))) {
            ReleaseButton(*clicked);
        }
    }
    return kMouseEventHandled;
}

template <typename Part>
CMouseEventResult PanelDialog<Part>::onMouseCancel() {
    CancelGesture();
    invalid();
    return kMouseEventHandled;
}

template <typename Part>
std::optional<DialogHit<Part>> PanelDialog<Part>::FirstHit(const CPoint& where,
                                                           std::initializer_list<HitArea> areas) {
    for (const HitArea& area : areas) {
        if (area.enabled && area.rect.pointInside(where)) {
            return Hit{area.part};
        }
    }
    return std::nullopt;
}

template <typename Part>
void PanelDialog<Part>::CancelGesture() {
    press_.Cancel();
    if (std::exchange(dragging_, false)) {
        EndDrag(DragEnd::Cancelled);
    }
}

}  // namespace kuv::vst3::winui
