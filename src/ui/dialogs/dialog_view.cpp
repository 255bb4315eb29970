/*
 * Switches a dialog between open and closed and passes drawing and wheel input to the derived
 * class only while it is open.
 */
#include "ui/dialogs/dialog_view.h"

#include <vstgui/lib/events.h>

#include "ui/controls/draw_scope.h"

namespace kuv::vst3::winui {

DialogView::DialogView(const CRect& size) : CView(size) {
    setVisible(false);
}

void DialogView::Reveal() {
    CancelGesture();
    open_ = true;
    setVisible(true);
    setMouseEnabled(true);
    invalid();
}

void DialogView::Close() {
    if (!open_) {
        return;
    }
    // Cleared before the hook runs, so an override of CancelGesture already sees the dialog as
    // closed.
    open_ = false;
    CancelGesture();
    setVisible(false);
}

void DialogView::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this);
    if (open_) {
        DrawDialog(*context);
    }
}

void DialogView::onMouseWheelEvent(MouseWheelEvent& event) {
    if (open_ && TakeWheel(event)) {
        event.consumed = true;
    }
}

}  // namespace kuv::vst3::winui
