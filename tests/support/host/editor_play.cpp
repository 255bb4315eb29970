#include "support/host/editor_play.h"

namespace kuv::test {

// The controller offers no editor yet, so the soak never gets here. Once it does, attach the view
// to a test window (support/ui/test_frame.h shows how a frame is put on screen under Xvfb), then
// send it a few dozen events: a mouse down, a few moves and a mouse up at random points of its
// size, wheel notches, and key strokes from a short list that includes space, the arrows, Escape
// and Return. Let its timer run between them, and remove it before returning.
void PlayWithEditor(Steinberg::IPlugView& /*view*/, std::mt19937& /*random*/) {}

}  // namespace kuv::test
