// The one place where the editor's window meets the operating system.

#include "ui/editor/editor_window.h"

#include <pluginterfaces/gui/iplugview.h>

#if defined(__linux__)
#include <algorithm>
#include <vector>

#include <base/source/fobject.h>
#include <cairo/cairo-xcb.h>
#include <vstgui/lib/platform/linux/x11platform.h>
#include <vstgui/lib/platform/platform_x11.h>
#include <xcb/xcb.h>
#elif defined(_WIN32)
#include <windows.h>

#include <vstgui/lib/platform/iplatformframe.h>
#include <vstgui/lib/platform/platformfactory.h>
#include <vstgui/lib/platform/win32/win32factory.h>

#include "document/utf8.h"
#endif

namespace kuv::vst3 {

#if defined(__linux__)
namespace {

using Steinberg::FUnknownPtr;
using Steinberg::IPtr;
namespace HostLinux = Steinberg::Linux;

/// The document guards of the editors whose frames are open, in the order they opened. The
/// toolkit hands the events and timers of all its frames to the run loop of the first frame that
/// opened, which may have closed since: an event may be for any open frame.
std::vector<DocumentGuard*>& OpenFrameGuards() {
    static std::vector<DocumentGuard*> guards;
    return guards;
}

/// Holds the guard of every open frame while the toolkit handles an event or a timer.
class OpenFramesLock {
public:
    OpenFramesLock() : held_{OpenFrameGuards()} {
        for (DocumentGuard* guard : held_) {
            guard->lock();
        }
    }
    ~OpenFramesLock() {
        for (auto guard = held_.rbegin(); guard != held_.rend(); ++guard) {
            (*guard)->unlock();
        }
    }
    OpenFramesLock(const OpenFramesLock&) = delete;
    OpenFramesLock& operator=(const OpenFramesLock&) = delete;

private:
    const std::vector<DocumentGuard*> held_;
};

/// Hands the toolkit's file descriptors and timers to the host's run loop.
class HostRunLoop final : public VSTGUI::X11::IRunLoop, public VSTGUI::AtomicReferenceCounted {
public:
    explicit HostRunLoop(Steinberg::FUnknown* plugFrame) : runLoop_{plugFrame} {}
    /// The toolkit lets go of its run loop as its last frame closes. What is still registered then
    /// could never be taken off again, and the host would call it once it has been freed.
    ~HostRunLoop() override {
        UnregisterAll(events_, [&](auto& bridge) { runLoop_->unregisterEventHandler(bridge); });
        UnregisterAll(timers_, [&](auto& bridge) { runLoop_->unregisterTimer(bridge); });
    }

    [[nodiscard]] bool IsOffered() const { return runLoop_; }

    bool registerEventHandler(int fd, VSTGUI::X11::IEventHandler* handler) override {
        auto bridge = Steinberg::owned(new EventBridge(handler));
        if (!runLoop_ || runLoop_->registerEventHandler(bridge, fd) != Steinberg::kResultTrue) {
            return false;
        }
        events_.push_back(bridge);
        return true;
    }
    bool unregisterEventHandler(VSTGUI::X11::IEventHandler* handler) override {
        return Unregister(events_, handler,
                          [&](auto& bridge) { runLoop_->unregisterEventHandler(bridge); });
    }
    bool registerTimer(uint64_t intervalMs, VSTGUI::X11::ITimerHandler* handler) override {
        auto bridge = Steinberg::owned(new TimerBridge(handler));
        if (!runLoop_ || runLoop_->registerTimer(bridge, intervalMs) != Steinberg::kResultTrue) {
            return false;
        }
        timers_.push_back(bridge);
        return true;
    }
    bool unregisterTimer(VSTGUI::X11::ITimerHandler* handler) override {
        return Unregister(timers_, handler,
                          [&](auto& bridge) { runLoop_->unregisterTimer(bridge); });
    }

private:
    struct EventBridge final : HostLinux::IEventHandler, Steinberg::FObject {
        explicit EventBridge(VSTGUI::X11::IEventHandler* target) : handler{target} {}
        void PLUGIN_API onFDIsSet(HostLinux::FileDescriptor) override {
            const OpenFramesLock lock;
            if (handler) {
                handler->onEvent();
            }
        }
        VSTGUI::X11::IEventHandler* handler;
        DELEGATE_REFCOUNT(Steinberg::FObject)
        DEFINE_INTERFACES
        DEF_INTERFACE(HostLinux::IEventHandler)
        END_DEFINE_INTERFACES(Steinberg::FObject)
    };
    struct TimerBridge final : HostLinux::ITimerHandler, Steinberg::FObject {
        explicit TimerBridge(VSTGUI::X11::ITimerHandler* target) : handler{target} {}
        void PLUGIN_API onTimer() override {
            const OpenFramesLock lock;
            if (handler) {
                handler->onTimer();
            }
        }
        VSTGUI::X11::ITimerHandler* handler;
        DELEGATE_REFCOUNT(Steinberg::FObject)
        DEFINE_INTERFACES
        DEF_INTERFACE(HostLinux::ITimerHandler)
        END_DEFINE_INTERFACES(Steinberg::FObject)
    };

    template <typename Bridge, typename Handler, typename Release>
    bool Unregister(std::vector<IPtr<Bridge>>& bridges, Handler* handler, Release release) {
        const auto found = std::find_if(bridges.begin(), bridges.end(), [&](const auto& bridge) {
            return bridge->handler == handler;
        });
        if (!runLoop_ || found == bridges.end()) {
            return false;
        }
        release(*found);
        bridges.erase(found);
        return true;
    }

    /// Takes every bridge off the host's run loop; one that the host still holds calls nothing.
    template <typename Bridge, typename Release>
    void UnregisterAll(std::vector<IPtr<Bridge>>& bridges, Release release) {
        for (auto& bridge : bridges) {
            bridge->handler = nullptr;
            if (runLoop_) {
                release(bridge);
            }
        }
        bridges.clear();
    }

    FUnknownPtr<HostLinux::IRunLoop> runLoop_;
    std::vector<IPtr<EventBridge>> events_;
    std::vector<IPtr<TimerBridge>> timers_;
};

/// The toolkit never tells cairo that its connection goes away, and cairo then fails inside the
/// next window on a stale screen. Giving the run loop the connection's cairo device lets it finish
/// that device when the last frame closes.
void HandCairoDeviceToRunLoop() {
    auto& runLoop = VSTGUI::X11::RunLoop::instance();
    xcb_connection_t* connection = runLoop.getXcbConnection();
    if (!connection) {
        return;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_visualtype_t* visual = nullptr;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem && !visual;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual) {
                visual = visuals.data;
                break;
            }
        }
    }
    if (!visual) {
        return;
    }
    cairo_surface_t* surface = cairo_xcb_surface_create(connection, screen->root, visual, 1, 1);
    runLoop.setDevice(cairo_surface_get_device(surface));
    cairo_surface_destroy(surface);
}

}  // namespace

bool OpenFrameInHostWindow(VSTGUI::CFrame& frame, void* parent, VSTGUI::PlatformType type,
                           Steinberg::IPlugFrame* plugFrame, DocumentGuard& eventGuard) {
    auto runLoop = VSTGUI::owned(new HostRunLoop(plugFrame));
    if (!runLoop->IsOffered()) {
        return false;
    }
    VSTGUI::X11::FrameConfig config;
    config.runLoop = runLoop;
    if (!frame.open(parent, type, &config)) {
        return false;
    }
    HandCairoDeviceToRunLoop();
    OpenFrameGuards().push_back(&eventGuard);
    return true;
}

void CloseFrameInHostWindow(VSTGUI::CFrame& frame, DocumentGuard& eventGuard) {
    std::erase(OpenFrameGuards(), &eventGuard);
    frame.close();
}

void ShareResourcesWithToolkit(const std::filesystem::path& /*resources*/) {}

#else

namespace {

constexpr wchar_t kGuardProperty[] = L"KuvEventGuard";
constexpr wchar_t kProcedureProperty[] = L"KuvWindowProcedure";

/// Gives the window back its own procedure and forgets the guard.
void RestoreWindowProcedure(HWND window, WNDPROC procedure) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    RemovePropW(window, kGuardProperty);
    RemovePropW(window, kProcedureProperty);
}

/// Stands before the toolkit's own window procedure and holds the guard while it runs.
LRESULT CALLBACK GuardedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* guard = static_cast<DocumentGuard*>(GetPropW(window, kGuardProperty));
    const auto procedure = reinterpret_cast<WNDPROC>(GetPropW(window, kProcedureProperty));
    if (message == WM_NCDESTROY) {
        RestoreWindowProcedure(window, procedure);
        return CallWindowProcW(procedure, window, message, wParam, lParam);
    }
    const std::lock_guard lock{*guard};
    return CallWindowProcW(procedure, window, message, wParam, lParam);
}

HWND WindowOf(VSTGUI::CFrame& frame) {
    auto* platformFrame = frame.getPlatformFrame();
    return static_cast<HWND>(platformFrame ? platformFrame->getPlatformRepresentation() : nullptr);
}

void GuardWindowEvents(VSTGUI::CFrame& frame, DocumentGuard& eventGuard) {
    HWND window = WindowOf(frame);
    if (!window) {
        return;
    }
    const LONG_PTR procedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    SetPropW(window, kGuardProperty, &eventGuard);
    SetPropW(window, kProcedureProperty, reinterpret_cast<HANDLE>(procedure));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GuardedWindowProcedure));
}

}  // namespace

bool OpenFrameInHostWindow(VSTGUI::CFrame& frame, void* parent, VSTGUI::PlatformType type,
                           Steinberg::IPlugFrame* /*plugFrame*/, DocumentGuard& eventGuard) {
#if defined(__MINGW32__)
    // MinGW's headers lack parts of DirectComposition; the plain Direct2D path draws the same.
    if (const auto* factory = VSTGUI::getPlatformFactory().asWin32Factory()) {
        factory->disableDirectComposition();
    }
#endif
    if (!frame.open(parent, type)) {
        return false;
    }
    GuardWindowEvents(frame, eventGuard);
    return true;
}

void CloseFrameInHostWindow(VSTGUI::CFrame& frame, DocumentGuard& /*eventGuard*/) {
    // The guard goes with the editor, but the window may outlive the close where anything else
    // still holds the toolkit's frame; one that the host destroyed first has let go already.
    HWND window = WindowOf(frame);
    if (window && GetWindowLongPtrW(window, GWLP_WNDPROC) ==
                      reinterpret_cast<LONG_PTR>(&GuardedWindowProcedure)) {
        RestoreWindowProcedure(window,
                               reinterpret_cast<WNDPROC>(GetPropW(window, kProcedureProperty)));
    }
    frame.close();
}

void ShareResourcesWithToolkit(const std::filesystem::path& resources) {
    const auto* factory = VSTGUI::getPlatformFactory().asWin32Factory();
    if (!factory || resources.empty() || factory->getResourceBasePath()) {
        return;
    }
    // The toolkit appends "Fonts\*" to the path as it stands, so the path ends in a separator.
    factory->setResourceBasePath(VSTGUI::UTF8String(PathToUtf8(resources / "")));
}

#endif

}  // namespace kuv::vst3
