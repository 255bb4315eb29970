#include "support/host/editor_play.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

namespace kuv::test {
namespace {

using namespace std::chrono_literals;

/// A little more than one of the editor's ticks, in which it redraws and follows the engine.
constexpr auto kTick = 40ms;
/// Enough for a menu or a dialog to open and for the timer to see the last change.
constexpr auto kSettle = 100ms;
constexpr int kGesturesPerVisit = 40;
constexpr int kStepsPerDrag = 4;
constexpr int kMostWheelNotches = 3;
constexpr int kLetters = 26;

enum class Gesture { Click, Drag, Wheel, Key, Letter, Undo };

/// How often each comes, out of the table's length: clicks most, and Escape among the keys
/// often enough that no dialog or question holds the editor for long.
constexpr std::array kGestures = {Gesture::Click, Gesture::Click,  Gesture::Click, Gesture::Click,
                                  Gesture::Click, Gesture::Drag,   Gesture::Drag,  Gesture::Drag,
                                  Gesture::Wheel, Gesture::Wheel,  Gesture::Key,   Gesture::Key,
                                  Gesture::Key,   Gesture::Letter, Gesture::Undo};
constexpr std::array kKeys = {"space",  "Left",   "Right",  "Up",        "Down",
                              "Escape", "Escape", "Return", "BackSpace", "Tab"};

/// Picks what a restless user does next, and where.
class RestlessUser {
public:
    RestlessUser(host::EditorWindow& window, std::mt19937& random)
        : window_{window}, random_{random} {}

    void Act() {
        Gesture gesture = kGestures[Pick(kGestures.size())];
        if (!window_.SendsKeys() && gesture >= Gesture::Key) {
            gesture = Gesture::Click;
        }
        switch (gesture) {
            case Gesture::Click: {
                const auto [x, y] = Point();
                window_.Click(x, y);
                break;
            }
            case Gesture::Drag:
                Drag();
                break;
            case Gesture::Wheel: {
                const auto [x, y] = Point();
                const int notches = 1 + Pick(kMostWheelNotches);
                window_.Wheel(x, y, Pick(2) == 0 ? notches : -notches);
                break;
            }
            case Gesture::Key:
                window_.Key(kKeys[Pick(kKeys.size())]);
                break;
            case Gesture::Letter:
                window_.Key(std::string(1, static_cast<char>('a' + Pick(kLetters))));
                break;
            case Gesture::Undo:
                window_.ControlKey("z");
                break;
        }
        window_.Run(kTick * (1 + Pick(2)));
    }

private:
    /// The button goes down, moves in a few steps with a tick between them, and comes up.
    void Drag() {
        const auto [fromX, fromY] = Point();
        const auto [toX, toY] = Point();
        window_.Press(fromX, fromY);
        window_.Run(kTick);
        for (int step = 1; step <= kStepsPerDrag; ++step) {
            window_.Move(fromX + (toX - fromX) * step / kStepsPerDrag,
                         fromY + (toY - fromY) * step / kStepsPerDrag);
            window_.Run(kTick / 2);
        }
        window_.Release(toX, toY);
    }

    /// A point of the window as it is now: a click may have resized it.
    std::pair<int, int> Point() {
        const Steinberg::ViewRect size = window_.Size();
        return {Pick(static_cast<std::size_t>(std::max(size.getWidth(), 1))),
                Pick(static_cast<std::size_t>(std::max(size.getHeight(), 1)))};
    }

    /// 0 to `count` - 1, the same on every platform.
    int Pick(std::size_t count) { return static_cast<int>(random_() % count); }

    host::EditorWindow& window_;
    std::mt19937& random_;
};

}  // namespace

void PlayWithEditor(host::EditorWindow& window, std::mt19937& random) {
    window.Run(kSettle);
#if defined(__linux__)
    // Elsewhere a file selector that a click asks for would wait for a person.
    RestlessUser user{window, random};
    for (int gesture = 0; gesture < kGesturesPerVisit; ++gesture) {
        user.Act();
    }
#else
    (void)random;
#endif
    window.Run(kSettle);
}

UnattendedEditor::UnattendedEditor() {
#if defined(__linux__)
    // The editor looks for the desktop's opener of web pages on the PATH, and its file selectors
    // are dialogs of the GTK toolkit, which give up at once without a backend to draw on.
    for (auto& [name, saved, value] : saved_) {
        if (const char* old = std::getenv(name)) {
            saved = old;
        }
        setenv(name, value, 1);
    }
#endif
}

UnattendedEditor::~UnattendedEditor() {
#if defined(__linux__)
    for (const auto& [name, saved, value] : saved_) {
        if (saved) {
            setenv(name, saved->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
#endif
}

}  // namespace kuv::test
