/*
 * Shows a plug-in's editor in a native window and drives it with made-up mouse and key input. Each
 * platform has its own Impl, to which the public methods forward. Constructing it creates the
 * view, the window and the frame, in that order; Open attaches the view, Run serves events and
 * timers for a while, and Close detaches it. On Linux all windows share one run loop and input
 * passes through the X server, while on Windows mouse messages go directly to the editor's window.
 */
#include "host/editor_window.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/platform.h"

#if defined(__linux__)
#include <algorithm>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <base/source/fobject.h>
#include <cairo/cairo.h>
#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/gui/iplugviewcontentscalesupport.h>
#include <poll.h>
#elif defined(_WIN32)
#include <windows.h>

#include <pluginterfaces/base/funknownimpl.h>
#include <pluginterfaces/gui/iplugviewcontentscalesupport.h>
#endif

namespace kuv::host {

#if defined(__linux__)

using namespace Steinberg;
using Clock = std::chrono::steady_clock;

namespace {

/// The file descriptors and timers of every editor in the process, served by whichever window
/// runs, as one event loop of a host serves all its plug-in windows. The toolkit relies on that:
/// it runs all its windows on the run loop of the first one that opened.
class SharedRunLoop {
public:
    // Created at the first call and shared by every HostFrame, so a handler registered through one
    // window is served while another one runs.
    static SharedRunLoop& Instance() {
        static SharedRunLoop loop;
        return loop;
    }

    tresult AddEventHandler(Linux::IEventHandler* handler, Linux::FileDescriptor fd) {
        if (!handler) {
            return kInvalidArgument;
        }
        // The IPtr holds a reference to the handler until Erase drops the entry.
        events_.push_back({IPtr<Linux::IEventHandler>{handler}, fd});
        return kResultTrue;
    }
    // Removes every descriptor registered for this handler, not just one.
    tresult RemoveEventHandler(Linux::IEventHandler* handler) { return Erase(events_, handler); }
    tresult AddTimer(Linux::ITimerHandler* handler, Linux::TimerInterval intervalMs) {
        if (!handler) {
            return kInvalidArgument;
        }
        // An interval of 0 would leave the timer due at all times, and RunOnce would never wait;
        // it is raised to 1 ms.
        const auto interval =
            std::chrono::milliseconds{std::max<Linux::TimerInterval>(intervalMs, 1)};
        timers_.push_back({IPtr<Linux::ITimerHandler>{handler}, interval, Clock::now() + interval});
        return kResultTrue;
    }
    tresult RemoveTimer(Linux::ITimerHandler* handler) { return Erase(timers_, handler); }

    // Held timers stay registered and their due times pass. After the hold an overdue timer fires
    // once, not once for each interval missed.
    void HoldTimers(bool held) { timersHeld_ = held; }

    /// Waits at most until `deadline` for one round of events and due timers.
    void RunOnce(Clock::time_point deadline, int hostFd) {
        // The wait ends at the deadline or at the first due timer, whichever is earlier. Held
        // timers do not shorten it.
        Clock::time_point wake = deadline;
        for (const Timer& timer : timersHeld_ ? std::vector<Timer>{} : timers_) {
            wake = std::min(wake, timer.due);
        }
        // The host's own X connection takes slot 0, so messages to the window end the wait too.
        // The handlers follow one place later: `events_[0]` is at `fds[1]`.
        std::vector<pollfd> fds{{hostFd, POLLIN, 0}};
        for (const Event& event : events_) {
            fds.push_back({event.fd, POLLIN, 0});
        }
        // A due time in the past must become 0, because poll takes a negative timeout as waiting
        // without end. Fractions are cut: with 0.6 ms left poll returns at once, and Run's loop
        // comes round again.
        const auto waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::max(wake - Clock::now(), Clock::duration::zero()));
        poll(fds.data(), fds.size(), static_cast<int>(waitMs.count()));

        // A handler may unregister itself or others while it runs: work on a copy.
        const std::vector<Event> events = events_;
        // Starts after the host's slot, whose messages TakeHostEvents reads.
        for (std::size_t index = 1; index < fds.size(); ++index) {
            // The copy keeps the handler alive, but one that an earlier handler of this round
            // removed must not be called any more.
            if ((fds[index].revents & POLLIN) != 0 &&
                IsRegistered(events_, events[index - 1].handler)) {
                events[index - 1].handler->onFDIsSet(events[index - 1].fd);
            }
        }
        // Copied after the event handlers have run, so that timers they added or removed are taken
        // into account.
        const std::vector<Timer> timers = timersHeld_ ? std::vector<Timer>{} : timers_;
        for (const Timer& timer : timers) {
            const auto now = Clock::now();
            // Looks the timer up in the live list, since an earlier callback of this round may
            // have removed it.
            auto found = std::find_if(timers_.begin(), timers_.end(),
                                      [&](const Timer& t) { return t.handler == timer.handler; });
            if (found != timers_.end() && found->due <= now) {
                // Set before the callback, which may change `timers_` and leave `found` dangling.
                // The next time counts from now: a 20 ms timer due at 100 and served at 175 is due
                // again at 195.
                found->due = now + found->interval;
                timer.handler->onTimer();
            }
        }
    }

private:
    struct Event {
        IPtr<Linux::IEventHandler> handler;
        Linux::FileDescriptor fd;
    };
    struct Timer {
        IPtr<Linux::ITimerHandler> handler;
        std::chrono::milliseconds interval;
        Clock::time_point due;
    };

    template <typename Entry, typename Handler>
    static bool IsRegistered(const std::vector<Entry>& entries, const IPtr<Handler>& handler) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const Entry& entry) { return entry.handler == handler; });
    }
    template <typename Entry, typename Handler>
    static tresult Erase(std::vector<Entry>& entries, Handler* handler) {
        // The size before and after tells whether anything matched; an unknown handler is answered
        // with kInvalidArgument.
        const auto before = entries.size();
        std::erase_if(entries, [&](const Entry& entry) { return entry.handler.get() == handler; });
        return entries.size() < before ? kResultTrue : kInvalidArgument;
    }

    std::vector<Event> events_;
    std::vector<Timer> timers_;
    bool timersHeld_ = false;
};

/// The host's side of the editor: it resizes the window when the editor asks, and offers the
/// shared run loop for the toolkit's file descriptors and timers.
class HostFrame final : public U::Implements<U::Directly<IPlugFrame, Linux::IRunLoop>> {
public:
    // Display and window are only borrowed. Impl owns them and lets go of the frame before it
    // destroys them.
    HostFrame(Display* display, ::Window window) : display_{display}, window_{window} {}

    tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* size) override {
        if (!view || !size) {
            return kInvalidArgument;
        }
        // X refuses windows without width or height, hence the minimum of 1.
        XResizeWindow(display_, window_, static_cast<unsigned>(std::max(size->getWidth(), 1)),
                      static_cast<unsigned>(std::max(size->getHeight(), 1)));
        // The server must have resized the window before the view hears of its new size and lays
        // itself out.
        XSync(display_, False);
        return view->onSize(size);
    }

    tresult PLUGIN_API registerEventHandler(Linux::IEventHandler* handler,
                                            Linux::FileDescriptor fd) override {
        // The frame keeps no list of its own; registrations live in the shared loop and last until
        // the handler is unregistered.
        return SharedRunLoop::Instance().AddEventHandler(handler, fd);
    }
    tresult PLUGIN_API unregisterEventHandler(Linux::IEventHandler* handler) override {
        return SharedRunLoop::Instance().RemoveEventHandler(handler);
    }
    tresult PLUGIN_API registerTimer(Linux::ITimerHandler* handler,
                                     Linux::TimerInterval intervalMs) override {
        return SharedRunLoop::Instance().AddTimer(handler, intervalMs);
    }
    tresult PLUGIN_API unregisterTimer(Linux::ITimerHandler* handler) override {
        return SharedRunLoop::Instance().RemoveTimer(handler);
    }

private:
    Display* display_;
    ::Window window_;
};

}  // namespace

class EditorWindow::Impl {
public:
    explicit Impl(Vst::IEditController& controller) {
        // `owned` takes over the reference that createView returns, without adding another.
        view_ = owned(controller.createView(Vst::ViewType::kEditor));
        if (!view_) {
            throw std::runtime_error("the plug-in made no editor");
        }
        // Asked before anything of X is opened, as attaching could not succeed without it.
        if (view_->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID) != kResultTrue) {
            throw std::runtime_error("the editor cannot live in an X11 window");
        }
        display_ = XOpenDisplay(nullptr);
        if (!display_) {
            throw std::runtime_error("no X display");
        }
        ViewRect size;
        view_->getSize(&size);
        window_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0,
                                static_cast<unsigned>(std::max(size.getWidth(), 1)),
                                static_cast<unsigned>(std::max(size.getHeight(), 1)), 0, 0, 0);
        XStoreName(display_, window_, "Kuv Sample");
        // With this protocol set, the window manager's close button sends a message instead of
        // cutting the connection. TakeHostEvents recognises it by this atom.
        deleteAtom_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(display_, window_, &deleteAtom_, 1);
        XSelectInput(display_, window_, StructureNotifyMask);
        XMapWindow(display_, window_);
        // A window id means something to other connections only once the server has created the
        // window, so this waits before the editor can learn of it.
        XSync(display_, False);
        frame_ = owned(new HostFrame(display_, window_));
        // Set before Open, because the editor reaches the run loop through its frame when it
        // attaches.
        view_->setFrame(frame_);
    }

    // Takes things down in the reverse order of use: the view is detached, loses its frame and is
    // released, and only then do the window and the connection go. After
    // ReleaseViewWithoutRemoving the view's part is skipped.
    ~Impl() {
        if (view_) {
            if (open_) {
                Close();
            }
            view_->setFrame(nullptr);
            view_ = nullptr;
        }
        frame_ = nullptr;
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }

    // Needs a view, so it must not be called after ReleaseViewWithoutRemoving. The same holds for
    // Size, DragToWidth and Open.
    IPlugView& View() { return *view_; }

    void Open() {
        // The embedding interface takes the X11 window id in the place of a parent pointer.
        void* const parent = reinterpret_cast<void*>(window_);  // NOLINT(performance-no-int-to-ptr)
        if (view_->attached(parent, kPlatformTypeX11EmbedWindowID) != kResultOk) {
            throw std::runtime_error("the editor did not open");
        }
        // An embedded window waits for its host to show it, as an embedding host does.
        XMapSubwindows(display_, window_);
        XSync(display_, False);
        // Set only after attaching has worked, so the destructor does not call `removed` on a view
        // that never opened.
        open_ = true;
    }
    void Close() {
        view_->removed();
        open_ = false;
    }
    [[nodiscard]] bool IsOpen() const { return open_; }
    // Behaves like a host that drops its view without calling `removed`, and without taking back
    // the frame unless asked to. The window and the frame stay until the Impl goes.
    void ReleaseViewWithoutRemoving(bool clearsFrameFirst) {
        if (clearsFrameFirst) {
            view_->setFrame(nullptr);
        }
        view_ = nullptr;
        // Nothing is left to close, so IsOpen must answer false.
        open_ = false;
    }

    // Serves at least one round, even for a duration of 0, because the deadline is checked at the
    // end.
    void Run(std::chrono::milliseconds duration) {
        const auto deadline = Clock::now() + duration;
        do {
            SharedRunLoop::Instance().RunOnce(deadline, ConnectionNumber(display_));
            TakeHostEvents();
        } while (Clock::now() < deadline);
    }
    // Acts on the shared loop, so it holds the timers of every editor in the process, not just
    // this one's.
    void HoldTimers(bool held) { SharedRunLoop::Instance().HoldTimers(held); }
    [[nodiscard]] bool CloseRequested() const { return closeRequested_; }

    [[nodiscard]] ViewRect Size() const {
        ViewRect size;
        view_->getSize(&size);
        return size;
    }
    // The view may change `wanted` to a size it accepts, for example to keep its proportions. The
    // result takes the same path as a resize that the editor asks for itself.
    void DragToWidth(int width) {
        ViewRect wanted{0, 0, width, Size().getHeight()};
        view_->checkSizeConstraint(&wanted);
        frame_->resizeView(view_, &wanted);
    }
    void SetContentScale(float factor) {
        // Null when the view lacks this interface; that and a refusal both throw.
        FUnknownPtr<IPlugViewContentScaleSupport> scaling{view_};
        if (!scaling || scaling->setContentScaleFactor(factor) != kResultOk) {
            throw std::runtime_error("the editor refused the content scale");
        }
    }

    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    /// The window system tells a double click by the time between the presses.
    void DoubleClick(int x, int y) {
        Click(x, y);
        Click(x, y);
    }
    void Press(int x, int y) { Button(kLeftButton, x, y, True); }
    // Leaves the buttons alone, so between Press and Release it drags.
    void Move(int x, int y) {
        MovePointer(x, y);
        XSync(display_, False);
    }
    void Release(int x, int y) { Button(kLeftButton, x, y, False); }
    void Wheel(int x, int y, int notches) {
        // X reports the wheel as buttons. Each notch is one press and release: -3 gives three of
        // button 5, and 0 sends nothing.
        const unsigned button = notches > 0 ? kWheelUpButton : kWheelDownButton;
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            Button(button, x, y, True);
            Button(button, x, y, False);
        }
    }

    void Key(const std::string& name) { KeyWith(name, {}); }
    void ControlKey(const std::string& name) { KeyWith(name, "Control_L"); }

    void SaveScreenshot(const std::filesystem::path& file) {
        const ViewRect size = Size();
        XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(size.getWidth()),
                                  static_cast<unsigned>(size.getHeight()), AllPlanes, ZPixmap);
        if (!image) {
            throw std::runtime_error("cannot read the window");
        }
        // The surface borrows the image's pixels instead of copying them, so it must be destroyed
        // before the image. RGB24 has 32 bits for each pixel with the top byte unused.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(image->data), CAIRO_FORMAT_RGB24, image->width,
            image->height, image->bytes_per_line);
        // The outcome is kept and checked only after both objects are freed, so that the exception
        // leaks neither.
        const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
        cairo_surface_destroy(surface);
        XDestroyImage(image);
        if (status != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
    [[nodiscard]] std::uint32_t ColourAt(int x, int y) const {
        // Fetches a single pixel, which is therefore at 0, 0 of the image.
        XImage* image = XGetImage(display_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) {
            throw std::runtime_error("cannot read the window");
        }
        // The same 24-bit visual that the pictures are taken from.
        const auto colour = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
        return colour;
    }

private:
    // X's numbers for the left button and the wheel's two directions.
    static constexpr unsigned kLeftButton = 1;
    static constexpr unsigned kWheelUpButton = 4;
    static constexpr unsigned kWheelDownButton = 5;

    // XTest counts from the screen's corner, so the window's origin is added: with the window at
    // 100, 50 the point 10, 20 becomes 110, 70. Callers sync afterwards.
    void MovePointer(int x, int y) {
        int originX = 0;
        int originY = 0;
        ::Window child = 0;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &originX,
                              &originY, &child);
        // Other programs on the same display may have put their windows over this one.
        XRaiseWindow(display_, window_);
        XTestFakeMotionEvent(display_, -1, originX + x, originY + y, CurrentTime);
    }
    void Button(unsigned button, int x, int y, Bool down) {
        // A button event carries no position; it happens where the pointer is, so the pointer
        // moves first.
        MovePointer(x, y);
        XTestFakeButtonEvent(display_, button, down, CurrentTime);
        // Waits until the server has taken the input. Handlers registered with the shared loop get
        // to see it in a later Run.
        XSync(display_, False);
    }
    /// Holds `modifier`, when one is named, around the key.
    void KeyWith(const std::string& name, const std::string& modifier) {
        // Both keys are looked up before anything is sent, so an unknown name throws without
        // leaving the modifier pressed.
        const KeyCode code = KeyCodeOf(name);
        // No real key has the code 0, so it stands for no modifier.
        const KeyCode held = modifier.empty() ? 0 : KeyCodeOf(modifier);
        XRaiseWindow(display_, window_);
        if (held != 0) {
            XTestFakeKeyEvent(display_, held, True, CurrentTime);
        }
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        // The modifier goes up last, so that it covers the whole key stroke.
        if (held != 0) {
            XTestFakeKeyEvent(display_, held, False, CurrentTime);
        }
        XSync(display_, False);
    }
    // Takes X's key names, such as "Return". Unknown names and keys that the keyboard lacks both
    // throw. Shift is not considered: "A" and "a" give the same key.
    [[nodiscard]] KeyCode KeyCodeOf(const std::string& name) const {
        const KeySym symbol = XStringToKeysym(name.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
        if (code == 0) {
            throw std::runtime_error("no key " + name);
        }
        return code;
    }

    void TakeHostEvents() {
        // XNextEvent blocks on an empty queue, so XPending is asked each time. Everything but the
        // close message is dropped.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == ClientMessage &&
                static_cast<Atom>(event.xclient.data.l[0]) == deleteAtom_) {
                closeRequested_ = true;
            }
        }
    }

    IPtr<IPlugView> view_;
    IPtr<HostFrame> frame_;
    Display* display_ = nullptr;
    ::Window window_ = 0;
    Atom deleteAtom_ = 0;
    // True from a successful attach until the view is removed or released.
    bool open_ = false;
    bool closeRequested_ = false;
};

#elif defined(_WIN32)

using namespace Steinberg;
using Clock = std::chrono::steady_clock;

namespace {

constexpr wchar_t kWindowClass[] = L"KuvHostEditorWindow";

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Only notes the wish, in the window's user data, where CloseRequested reads it. The
        // default handling would destroy the window while the view is still attached to it.
        SetWindowLongPtrW(window, GWLP_USERDATA, 1);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

/// Resizes the window when the editor asks.
class HostFrame final : public U::Implements<U::Directly<IPlugFrame>> {
public:
    explicit HostFrame(HWND window) : window_{window} {}

    tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* size) override {
        if (!view || !size) {
            return kInvalidArgument;
        }
        // The view speaks of the area inside the frame, SetWindowPos of the whole window. With
        // borders of 8 pixels, a width of 800 becomes -8 to 808, that is 816. The style must be
        // the one the window was made with.
        RECT outer{0, 0, size->getWidth(), size->getHeight()};
        AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
        // The flags keep position, stacking order and activation, so the zeros for the position
        // are ignored.
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return view->onSize(size);
    }

private:
    HWND window_;
};

}  // namespace

class EditorWindow::Impl {
public:
    explicit Impl(Vst::IEditController& controller) {
        view_ = owned(controller.createView(Vst::ViewType::kEditor));
        if (!view_) {
            throw std::runtime_error("the plug-in made no editor");
        }
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = HostWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kWindowClass;
        // From the second window on the class exists already and this call fails, which leaves the
        // first registration in use.
        RegisterClassW(&windowClass);
        ViewRect size;
        view_->getSize(&size);
        window_ =
            CreateWindowW(kWindowClass, L"Kuv Sample", WS_OVERLAPPEDWINDOW, 0, 0, size.getWidth(),
                          size.getHeight(), nullptr, nullptr, windowClass.hInstance, nullptr);
        if (!window_) {
            throw std::runtime_error("no window");
        }
        ShowWindow(window_, SW_SHOW);
        frame_ = owned(new HostFrame(window_));
        view_->setFrame(frame_);
    }
    // The view must let go before its parent window is destroyed. DestroyWindow works only on the
    // thread that created the window, so the object has to end on that thread.
    ~Impl() {
        if (view_) {
            if (open_) {
                Close();
            }
            view_->setFrame(nullptr);
            view_ = nullptr;
        }
        DestroyWindow(window_);
    }

    IPlugView& View() { return *view_; }
    void Open() {
        if (view_->attached(window_, kPlatformTypeHWND) != kResultOk) {
            throw std::runtime_error("the editor did not open");
        }
        open_ = true;
    }
    void Close() {
        view_->removed();
        open_ = false;
    }
    [[nodiscard]] bool IsOpen() const { return open_; }
    void ReleaseViewWithoutRemoving(bool clearsFrameFirst) {
        if (clearsFrameFirst) {
            view_->setFrame(nullptr);
        }
        view_ = nullptr;
        open_ = false;
    }

    // Unlike the Linux loop, this one checks the deadline first, so a duration of 0 handles no
    // messages.
    void Run(std::chrono::milliseconds duration) {
        const auto deadline = Clock::now() + duration;
        while (Clock::now() < deadline) {
            MSG message;
            // No window is named, so the messages of all the thread's windows are taken, including
            // those of the editor's children.
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                // The system posts a timer's message again while the queue is empty.
                if (timersHeld_ && message.message == WM_TIMER) {
                    continue;
                }
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            // Sleeps until a message arrives, but at most 5 ms, so the loop neither spins nor runs
            // far past its deadline.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
    }
    // The flag belongs to this window, but while its Run is active it holds the timers of every
    // window on the thread.
    void HoldTimers(bool held) { timersHeld_ = held; }
    [[nodiscard]] bool CloseRequested() const {
        return GetWindowLongPtrW(window_, GWLP_USERDATA) != 0;
    }

    [[nodiscard]] ViewRect Size() const {
        ViewRect size;
        view_->getSize(&size);
        return size;
    }
    void DragToWidth(int width) {
        ViewRect wanted{0, 0, width, Size().getHeight()};
        view_->checkSizeConstraint(&wanted);
        frame_->resizeView(view_, &wanted);
    }
    void SetContentScale(float factor) {
        FUnknownPtr<IPlugViewContentScaleSupport> scaling{view_};
        if (!scaling || scaling->setContentScaleFactor(factor) != kResultOk) {
            throw std::runtime_error("the editor refused the content scale");
        }
    }

    /// Sends the press and the release to the editor's own window under the point.
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    /// The second press comes as the window system reports a double click.
    void DoubleClick(int x, int y) {
        // The editor sees down, up, double click, up. Messages sent directly are not turned into
        // double clicks by the system, so the second press has to say so itself.
        Click(x, y);
        pressed_ = EditorWindowAt(x, y);
        SendMessageW(pressed_, WM_LBUTTONDBLCLK, MK_LBUTTON, PointIn(pressed_, x, y));
        Release(x, y);
    }
    /// The editor's window under the point takes the press, and what follows until the release.
    void Press(int x, int y) {
        pressed_ = EditorWindowAt(x, y);
        const LPARAM where = PointIn(pressed_, x, y);
        // The move comes first, so the editor knows where the pointer is before the button goes
        // down. SendMessageW returns once the message is handled; no Run is needed in between.
        SendMessageW(pressed_, WM_MOUSEMOVE, 0, where);
        SendMessageW(pressed_, WM_LBUTTONDOWN, MK_LBUTTON, where);
    }
    void Move(int x, int y) {
        // While the button is down the pressed window keeps getting the moves, even outside its
        // area, as with a captured mouse. Otherwise the point must lie on an editor window, or
        // this throws.
        HWND target = pressed_ ? pressed_ : EditorWindowAt(x, y);
        SendMessageW(target, WM_MOUSEMOVE, pressed_ ? MK_LBUTTON : 0, PointIn(target, x, y));
    }
    void Release(int x, int y) {
        HWND target = pressed_ ? pressed_ : EditorWindowAt(x, y);
        SendMessageW(target, WM_LBUTTONUP, 0, PointIn(target, x, y));
        // Ends the capture, so the next Move looks for its window again.
        pressed_ = nullptr;
    }
    void Wheel(int x, int y, int notches) {
        HWND target = EditorWindowAt(x, y);
        // The wheel's point is on the screen, unlike the buttons'.
        POINT point{x, y};
        ClientToScreen(window_, &point);
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            const int delta = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
            // The high word carries the turn and is read as signed: one step of WHEEL_DELTA for
            // each message, negative towards the user.
            SendMessageW(target, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(point.x, point.y));
        }
    }
    void Key(const std::string&) { throw std::runtime_error("keys are sent on Linux"); }
    void ControlKey(const std::string&) { throw std::runtime_error("keys are sent on Linux"); }
    void SaveScreenshot(const std::filesystem::path&) {
        throw std::runtime_error("pictures of the window are taken on Linux");
    }
    [[nodiscard]] std::uint32_t ColourAt(int, int) const {
        throw std::runtime_error("pictures of the window are taken on Linux");
    }

private:
    [[nodiscard]] HWND EditorWindowAt(int x, int y) const {
        // Finds direct children only. It answers null outside the window and the host's window
        // itself where no child lies; neither can take the input.
        HWND target = ChildWindowFromPoint(window_, POINT{x, y});
        if (!target || target == window_) {
            throw std::runtime_error("no editor window at that point");
        }
        return target;
    }
    /// A point of the host's window in the coordinates of `target`, as a message carries it.
    [[nodiscard]] LPARAM PointIn(HWND target, int x, int y) const {
        POINT point{x, y};
        MapWindowPoints(window_, target, &point, 1);
        return MAKELPARAM(point.x, point.y);
    }

    IPtr<IPlugView> view_;
    IPtr<HostFrame> frame_;
    HWND window_ = nullptr;
    // Null while no button is held.
    HWND pressed_ = nullptr;
    bool timersHeld_ = false;
    bool open_ = false;
};

#endif

EditorWindow::EditorWindow(Steinberg::Vst::IEditController& controller)
    : impl_{std::make_unique<Impl>(controller)} {}
// Defined here, where Impl is complete, because the unique_ptr has to delete it.
EditorWindow::~EditorWindow() = default;

Steinberg::IPlugView& EditorWindow::View() {
    return impl_->View();
}
void EditorWindow::Open() {
    impl_->Open();
}
void EditorWindow::Close() {
    impl_->Close();
}
bool EditorWindow::IsOpen() const {
    return impl_->IsOpen();
}
void EditorWindow::ReleaseViewWithoutRemoving(bool clearsFrameFirst) {
    impl_->ReleaseViewWithoutRemoving(clearsFrameFirst);
}
void EditorWindow::Run(std::chrono::milliseconds duration) {
    impl_->Run(duration);
}
void EditorWindow::HoldTimers(bool held) {
    impl_->HoldTimers(held);
}
bool EditorWindow::CloseRequested() const {
    return impl_->CloseRequested();
}
Steinberg::ViewRect EditorWindow::Size() const {
    return impl_->Size();
}
void EditorWindow::DragToWidth(int width) {
    impl_->DragToWidth(width);
}
void EditorWindow::SetContentScale(float factor) {
    impl_->SetContentScale(factor);
}
void EditorWindow::Click(int x, int y) {
    impl_->Click(x, y);
}
void EditorWindow::DoubleClick(int x, int y) {
    impl_->DoubleClick(x, y);
}
void EditorWindow::Press(int x, int y) {
    impl_->Press(x, y);
}
void EditorWindow::Move(int x, int y) {
    impl_->Move(x, y);
}
void EditorWindow::Release(int x, int y) {
    impl_->Release(x, y);
}
void EditorWindow::Wheel(int x, int y, int notches) {
    impl_->Wheel(x, y, notches);
}
// Lets a caller ask first, as Key and ControlKey throw where this is false.
bool EditorWindow::SendsKeys() const {
#if defined(__linux__)
    return true;
#else
    return false;
#endif
}
void EditorWindow::Key(const std::string& name) {
    impl_->Key(name);
}
void EditorWindow::ControlKey(const std::string& name) {
    impl_->ControlKey(name);
}
void EditorWindow::SaveScreenshot(const std::filesystem::path& file) {
    impl_->SaveScreenshot(file);
}
std::uint32_t EditorWindow::ColourAt(int x, int y) const {
    return impl_->ColourAt(x, y);
}

}  // namespace kuv::host
