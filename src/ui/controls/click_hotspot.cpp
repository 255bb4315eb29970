/*
 * Runs the callback at once on a left press, without waiting for the release, and declines other
 * buttons.
 */
#include "ui/controls/click_hotspot.h"

namespace kuv::vst3::winui {

CMouseEventResult ClickHotspot::onMouseDown(CPoint&, const CButtonState& buttons) {
    if (!buttons.isLeftButton()) {
        return kMouseEventNotHandled;
    }
    if (onClick) {
        onClick();
    }
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

}  // namespace kuv::vst3::winui
