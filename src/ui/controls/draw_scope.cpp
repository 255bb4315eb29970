/*
 * Ties drawing state to object lifetime, so an early return from `draw` still restores the opacity
 * and clears the dirty flag.
 */
#include "ui/controls/draw_scope.h"

#include <vstgui/lib/cdrawcontext.h>
#include <vstgui/lib/cview.h>

namespace kuv::vst3::winui {

ScopedAlpha::ScopedAlpha(CDrawContext& context, double alpha)
    : context_(context), previous_(context.getGlobalAlpha()) {
    // Multiplying makes nested fades combine: 0.5 inside 0.5 gives 0.25.
    context.setGlobalAlpha(previous_ * static_cast<float>(alpha));
}

ScopedAlpha::~ScopedAlpha() {
    context_.setGlobalAlpha(previous_);
}

DrawScope::DrawScope(CDrawContext& context, CView& view, double alpha)
    : view_(view), alpha_(context, alpha) {
    context.setDrawMode(VSTGUI::kAntiAliasing | VSTGUI::kNonIntegralMode);
}

DrawScope::~DrawScope() {
    view_.setDirty(false);
}

}  // namespace kuv::vst3::winui
