#pragma once

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// Fades everything that is drawn while it lives.
class ScopedAlpha {
public:
    ScopedAlpha(CDrawContext& context, double alpha);
    ~ScopedAlpha();
    ScopedAlpha(const ScopedAlpha&) = delete;
    ScopedAlpha& operator=(const ScopedAlpha&) = delete;

private:
    CDrawContext& context_;
    float previous_;
};

/// Opens a view's `draw`: anti-aliased, with fractional coordinates, at the given opacity. When it
/// ends, the opacity is restored and the view is marked clean.
class DrawScope {
public:
    DrawScope(CDrawContext& context, CView& view, double alpha = 1.0);
    ~DrawScope();

private:
    CView& view_;
    ScopedAlpha alpha_;
};

}  // namespace kuv::vst3::winui
