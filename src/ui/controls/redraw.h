#pragma once

#include <type_traits>
#include <utility>

#include <vstgui/lib/cview.h>

namespace kuv::vst3::winui {

/// Stores something that the view shows, and redraws the view only when that changed it.
template <typename Value>
void SetAndRedraw(VSTGUI::CView& view, Value& shown, std::type_identity_t<Value> value) {
    if (shown != value) {
        shown = std::move(value);
        view.invalid();
    }
}

}  // namespace kuv::vst3::winui
