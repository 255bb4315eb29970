#pragma once

#include "support/editor/fake_feedback.h"
#include "support/engine_rig.h"
#include "ui/editor/actions/action_context.h"

namespace kuv::test {

/// What the editor's action objects are made with: a real engine at 48 kHz, the editor's link to
/// it and its documents, and in place of the window a `Feedback` whose clock the test sets.
template <typename Feedback = FakeFeedback>
struct EditorContextRig {
    EngineRig rig;
    vst3::EngineLink link{rig.engine.get()};
    Feedback feedback;
    vst3::EditorDocument document{link, [this] { return feedback.NowMs(); }};
    vst3::OneShotModes modes{feedback};
    vst3::StatusLine status;
    vst3::ActionContext context{link, document, feedback, modes, status};
};

}  // namespace kuv::test
