#pragma once

#include <vstgui/lib/cview.h>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// A view that only shows something: clicks pass through it.
class StaticView : public CView {
protected:
    explicit StaticView(const CRect& rect) : CView(rect) { setMouseEnabled(false); }
};

}  // namespace kuv::vst3::winui
