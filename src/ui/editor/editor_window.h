#pragma once

#include <filesystem>

#include <vstgui/lib/cframe.h>

#include "ui/editor/document_guard.h"

namespace Steinberg {
class IPlugFrame;
}

namespace kuv::vst3 {

/// Opens `frame` inside the host's window `parent`. On Linux the toolkit's events and timers run
/// on the host's run loop, which `plugFrame` offers; without it the frame cannot open there.
/// Every event that the window system hands to the frame is handled with `eventGuard` held, which
/// must live until `CloseFrameInHostWindow`. On Linux the toolkit hands the events of all its
/// frames to one run loop, so each is handled with the guards of all open frames held. False when
/// the frame did not open; the caller still owns it then. User-interface thread only.
[[nodiscard]] bool OpenFrameInHostWindow(VSTGUI::CFrame& frame, void* parent,
                                         VSTGUI::PlatformType type,
                                         Steinberg::IPlugFrame* plugFrame,
                                         DocumentGuard& eventGuard);

/// Closes, and so releases, a frame that `OpenFrameInHostWindow` opened with `eventGuard`.
/// User-interface thread only.
void CloseFrameInHostWindow(VSTGUI::CFrame& frame, DocumentGuard& eventGuard);

/// Tells the toolkit where the bundle's Resources are, so that it draws with the bundle's own
/// fonts. On Windows it builds its font set from their Fonts folder once, when it makes its first
/// font, and only if it has been told the folder by then; on Linux it finds the folder by itself,
/// and this does nothing. A folder that the toolkit knows already is kept, as is an empty one.
/// User-interface thread only.
void ShareResourcesWithToolkit(const std::filesystem::path& resources);

}  // namespace kuv::vst3
