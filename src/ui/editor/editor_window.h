#pragma once

#include <mutex>

#include <vstgui/lib/cframe.h>

namespace Steinberg {
class IPlugFrame;
}

namespace kuv::vst3 {

/// Opens `frame` inside the host's window `parent`. On Linux the toolkit's events and timers run
/// on the host's run loop, which `plugFrame` offers; without it the frame cannot open there.
/// Every event that the window system hands to the frame is handled with `eventGuard` held, which
/// must outlive the frame. False when the frame did not open; the caller still owns it then.
/// User-interface thread only.
[[nodiscard]] bool OpenFrameInHostWindow(VSTGUI::CFrame& frame, void* parent,
                                         VSTGUI::PlatformType type,
                                         Steinberg::IPlugFrame* plugFrame,
                                         std::recursive_timed_mutex& eventGuard);

}  // namespace kuv::vst3
