#include "support/host/editor_play.h"

#include <chrono>

namespace kuv::test {
namespace {

using namespace std::chrono_literals;

/// A few of the editor's ticks, in which it redraws, follows the engine and offers its document.
constexpr auto kTicks = 100ms;

}  // namespace

// For now the editor only ticks. The user's input goes here: clicks at points of `window.Size()`
// that `random` picks (`window.Click`), and, once the window can send them, drags, wheel notches
// and keys from a short list with space, the arrows, Escape and Return. Let the window run for a
// tick or two between them, so that dialogs open and the timer sees each change.
void PlayWithEditor(host::EditorWindow& window, std::mt19937& /*random*/) {
    window.Run(kTicks);
}

}  // namespace kuv::test
