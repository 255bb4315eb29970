#pragma once

#include <vstgui/lib/cframe.h>

namespace kuv::test {

/// Starts the toolkit, once, with the built bundle's fonts. Drawing and text fields are the real
/// ones, but frames open without a window and timers never fire.
void StartHeadlessToolkit();

/// How often this open frame has asked for a redraw since the last call.
int TakeRedrawCount(VSTGUI::CFrame& frame);

}  // namespace kuv::test
