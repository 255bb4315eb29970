/*
 * Turns design units into pixels and holds the zoom within limits that depend on whether the
 * sequencer is shown. WithWidth derives a zoom and leaves the clamping to WithZoom, which returns
 * a new scale with the same content scale.
 */
#include "ui/editor/model/window_scale.h"

#include <algorithm>
#include <cmath>

#include "storage/preferences.h"

namespace kuv::vst3 {
namespace {

constexpr double kMinZoom = 0.85;
constexpr double kMaxZoomWithoutSequencer = 2.0;

}  // namespace

double MaxZoom(bool useSequencer) noexcept {
    return useSequencer ? kUiMaxWidth / kDesignWidth : kMaxZoomWithoutSequencer;
}

PixelSize WindowScale::ToPixels(double designWidth, double designHeight) const noexcept {
    // Each side is rounded by itself: at zoom 1.1 and content scale 1.0, 1024 x 754 becomes 1126 x
    // 829.
    return {static_cast<int>(std::lround(Factor() * designWidth)),
            static_cast<int>(std::lround(Factor() * designHeight))};
}

PixelSize WindowScale::WindowSize(bool useSequencer) const noexcept {
    return ToPixels(kDesignWidth, DesignHeight(useSequencer));
}

WindowScale WindowScale::WithZoom(double wanted, bool useSequencer) const noexcept {
    return {std::clamp(wanted, kMinZoom, MaxZoom(useSequencer)), contentScale};
}

WindowScale WindowScale::WithWidth(double pixels, bool useSequencer) const noexcept {
    // At content scale 1.5, a width of 1536 pixels asks for zoom 1.0.
    return WithZoom(pixels / contentScale / kDesignWidth, useSequencer);
}

void ResetUiMaxWidthPreference() {
    Preferences preferences = LoadPreferences();
    if (preferences.nalto_ui_max_width < kUiMaxWidth) {
        preferences.nalto_ui_max_width = kUiMaxWidth;
        SavePreferences(preferences);
    }
}

}  // namespace kuv::vst3
