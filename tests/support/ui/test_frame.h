#pragma once

#include <string>
#include <utility>

#include <vstgui/lib/cframe.h>
#include <vstgui/lib/events.h>

#include "support/ui/picture.h"

namespace kuv::test {

/// The mouse button and the keys that are held during an event.
struct Held {
    VSTGUI::MouseButton button = VSTGUI::MouseButton::Left;
    VSTGUI::Modifiers modifiers{};
};

/// A real, opened `CFrame` that has no window. Events take the toolkit's own way to the views, and
/// each sender returns whether its event was consumed. It starts the toolkit, so make it before any
/// view or font, and it puts the default palette back when it goes.
class TestFrame {
public:
    explicit TestFrame(double width = 1024, double height = 754);
    ~TestFrame();
    TestFrame(const TestFrame&) = delete;
    TestFrame& operator=(const TestFrame&) = delete;

    [[nodiscard]] VSTGUI::CFrame& Frame() { return *frame_; }

    /// Makes a view and gives it to the frame.
    template <typename View, typename... Arguments>
    View& Add(Arguments&&... arguments) {
        auto* view = new View(std::forward<Arguments>(arguments)...);
        frame_->addView(view);
        return *view;
    }

    bool Press(VSTGUI::CPoint where, Held held = {});
    /// The second press of a double click.
    bool PressAgain(VSTGUI::CPoint where);
    bool Move(VSTGUI::CPoint where, Held held = {});
    bool Release(VSTGUI::CPoint where, Held held = {});
    /// A press and a release; tells whether the press was consumed.
    bool Click(VSTGUI::CPoint where, Held held = {});
    /// A press, one move and a release.
    void Drag(VSTGUI::CPoint from, VSTGUI::CPoint to);
    /// Takes the mouse away in the middle of a press, as a window system may.
    bool CancelPress();

    /// Up is positive.
    bool Wheel(VSTGUI::CPoint where, double deltaY, VSTGUI::Modifiers modifiers = {});
    /// A wheel event that is flagged as precise.
    bool PreciseWheel(VSTGUI::CPoint where, double deltaY);

    bool Key(VSTGUI::VirtualKey key, VSTGUI::Modifiers modifiers = {});
    bool Key(char32_t character, VSTGUI::Modifiers modifiers = {});
    /// Replaces the text of the field that has the focus, as typing does. False when none has it.
    bool Type(const std::string& text);

    /// How often a redraw was asked for since the last call.
    int TakeRedraws();

    /// The whole frame, at `scale` pixels to a unit.
    [[nodiscard]] Picture Render(double scale = 1.0);

private:
    bool Send(VSTGUI::Event&& event);

    VSTGUI::CFrame* frame_;
};

}  // namespace kuv::test
