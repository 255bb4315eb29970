/*
 * Drives a real toolkit frame without a window: the mouse, wheel and key methods build events and
 * pass them to Send, which hands them to the frame as a platform would and returns whether they
 * were consumed. Typing goes around events and straight into an open text field. Render draws the
 * whole frame into a Picture, and TakeRedraws reads the redraw count. The active palette outlives
 * the frame, so the destructor puts the default theme back for the next test.
 */
#include "support/ui/test_frame.h"

#include <vstgui/lib/controls/ctextedit.h>

#include "support/ui/headless_toolkit.h"
#include "ui/theme/palette.h"

namespace kuv::test {
namespace {

using VSTGUI::CPoint;

template <typename Event>
Event MouseEventAt(CPoint where, const Held& held, std::uint32_t clickCount) {
    Event event(where, held.button);
    event.modifiers = held.modifiers;
    event.clickCount = clickCount;
    return event;
}

VSTGUI::MouseWheelEvent WheelEventAt(CPoint where, double deltaY) {
    VSTGUI::MouseWheelEvent event;
    event.mousePosition = where;
    event.deltaY = deltaY;
    return event;
}

}  // namespace

TestFrame::TestFrame(double width, double height) {
    StartHeadlessToolkit();
    frame_ = new VSTGUI::CFrame({0, 0, width, height}, nullptr);
    // The headless factory ignores the parent pointer, so this object's address will do in place
    // of a window.
    frame_->open(this);
    // Opening may ask for redraws itself; dropping them lets a test count from zero.
    TakeRedraws();
}

TestFrame::~TestFrame() {
    namespace winui = vst3::winui;
    frame_->close();
    winui::ActivePalette = winui::ResolveThemePalette(winui::MakeDefaultTheme());
}

bool TestFrame::Press(CPoint where, Held held) {
    return Send(MouseEventAt<VSTGUI::MouseDownEvent>(where, held, 1));
}

// Sends only the second press of a double click; the first press and its release are the caller's
// to send.
bool TestFrame::PressAgain(CPoint where) {
    return Send(MouseEventAt<VSTGUI::MouseDownEvent>(where, {}, 2));
}

bool TestFrame::Move(CPoint where, Held held) {
    return Send(MouseEventAt<VSTGUI::MouseMoveEvent>(where, held, 0));
}

bool TestFrame::Release(CPoint where, Held held) {
    return Send(MouseEventAt<VSTGUI::MouseUpEvent>(where, held, 0));
}

bool TestFrame::Click(CPoint where, Held held) {
    const bool consumed = Press(where, held);
    // The release is sent even if nothing took the press, and its own result is dropped.
    Release(where, held);
    return consumed;
}

void TestFrame::Drag(CPoint from, CPoint to) {
    Press(from);
    Move(to);
    Release(to);
}

bool TestFrame::CancelPress() {
    return Send(VSTGUI::MouseCancelEvent{});
}

bool TestFrame::Wheel(CPoint where, double deltaY, VSTGUI::Modifiers modifiers) {
    auto event = WheelEventAt(where, deltaY);
    event.modifiers = modifiers;
    return Send(std::move(event));
}

bool TestFrame::PreciseWheel(CPoint where, double deltaY) {
    auto event = WheelEventAt(where, deltaY);
    event.flags = VSTGUI::MouseWheelEvent::PreciseDeltas;
    return Send(std::move(event));
}

bool TestFrame::Key(VSTGUI::VirtualKey key, VSTGUI::Modifiers modifiers) {
    VSTGUI::KeyboardEvent event;
    event.virt = key;
    event.modifiers = modifiers;
    return Send(std::move(event));
}

bool TestFrame::Key(char32_t character, VSTGUI::Modifiers modifiers) {
    VSTGUI::KeyboardEvent event;
    event.character = character;
    event.modifiers = modifiers;
    return Send(std::move(event));
}

bool TestFrame::Type(const std::string& text) {
    std::vector<VSTGUI::CTextEdit*> fields;
    frame_->getChildViewsOfType<VSTGUI::CTextEdit>(fields, true);
    for (VSTGUI::CTextEdit* field : fields) {
        if (const auto editor = field->getPlatformTextEdit()) {
            // This replaces the whole text instead of adding to it, and the field is then told of
            // the change as if by its platform edit.
            editor->setText(text.c_str());
            static_cast<VSTGUI::IPlatformTextEditCallback*>(field)->platformTextDidChange();
            return true;
        }
    }
    return false;
}

int TestFrame::TakeRedraws() {
    return TakeRedrawCount(*frame_);
}

Picture TestFrame::Render(double scale) {
    const VSTGUI::CRect all = frame_->getViewSize();
    return {all.getSize(), scale,
            [&](VSTGUI::CDrawContext& context) { frame_->drawRect(&context, all); }};
}

bool TestFrame::Send(VSTGUI::Event&& event) {
    // The frame marks the event in place, so the consumed flag is read only after this call
    // returns.
    static_cast<VSTGUI::IPlatformFrameCallback*>(frame_)->platformOnEvent(event);
    return static_cast<bool>(event.consumed);
}

}  // namespace kuv::test
