#pragma once

#include <functional>

#include <vstgui/lib/cview.h>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// An invisible area that reports presses of the left button.
class ClickHotspot : public CView {
public:
    explicit ClickHotspot(const CRect& rect) : CView(rect) {}

    std::function<void()> onClick;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CLASS_METHODS(ClickHotspot, CView)
};

}  // namespace kuv::vst3::winui
