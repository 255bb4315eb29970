#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

namespace kuv::host {

/// A top-level window that holds the plug-in's editor, as a host's plug-in window does: it offers
/// the editor a plug-in frame that resizes the window and, on Linux, the run loop that the
/// editor's toolkit runs on. On Linux and Windows; the constructor throws without a display.
/// Pictures are taken on Linux only. One thread.
class EditorWindow {
public:
    /// Makes the controller's editor view; it stays made until the window goes.
    explicit EditorWindow(Steinberg::Vst::IEditController& controller);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    [[nodiscard]] Steinberg::IPlugView& View();

    /// Attaches the editor to the window and shows it. Throws when the editor refuses.
    void Open();
    /// Removes the editor from the window, which stays.
    void Close();
    [[nodiscard]] bool IsOpen() const;
    /// Lets go of the editor's view as a host that tears down early does: without `removed()`,
    /// open or not, and with `setFrame(nullptr)` first only where `clearsFrameFirst`. The window
    /// stays and serves the run loop; of the view's calls, none may be made afterwards.
    void ReleaseViewWithoutRemoving(bool clearsFrameFirst);

    /// Passes the window's events, and the events and timers of every editor in the process, for
    /// this long: one loop serves all windows, as a host's event loop does.
    void Run(std::chrono::milliseconds duration);
    /// While held, `Run` passes the window's events but fires no editor's timer, as a host does
    /// whose timer runs late while its mouse events are still handled; once let go, the timers
    /// that are due fire at the next `Run`.
    void HoldTimers(bool held);
    /// True once the user asked the window to close.
    [[nodiscard]] bool CloseRequested() const;

    /// The size that the editor last took, in pixels.
    [[nodiscard]] Steinberg::ViewRect Size() const;
    /// Drags the window to this width, as a user does: the editor constrains the size first.
    void DragToWidth(int width);
    void SetContentScale(float factor);

    /// A press and release of the left button at a point of the window, given in pixels.
    void Click(int x, int y);
    /// Two of them, as one double click.
    void DoubleClick(int x, int y);
    /// The left button goes down at a point of the window; `Move` drags it there, and `Release`
    /// lets it go. Release what was pressed, or the button stays down for the next window.
    void Press(int x, int y);
    void Move(int x, int y);
    void Release(int x, int y);
    /// Turns the wheel at a point by whole notches: positive away from the user, which scrolls up.
    void Wheel(int x, int y, int notches);
    /// Whether `Key` and `ControlKey` can send keys here; on Linux only.
    [[nodiscard]] bool SendsKeys() const;
    /// A press and release of a key named as the X keysyms are, such as "Escape" or "a".
    void Key(const std::string& name);
    /// The same with Ctrl held down, such as "z" for Ctrl+Z.
    void ControlKey(const std::string& name);
    /// What the window shows now, as a PNG file.
    void SaveScreenshot(const std::filesystem::path& file);
    /// The colour that the window shows now at a point given in pixels, as 0xRRGGBB.
    [[nodiscard]] std::uint32_t ColourAt(int x, int y) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kuv::host
