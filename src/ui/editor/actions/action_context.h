#pragma once

#include "ui/editor/actions/one_shot_modes.h"
#include "ui/editor/model/editor_document.h"
#include "ui/editor/model/editor_feedback.h"
#include "ui/editor/model/engine_link.h"
#include "ui/editor/model/status_line.h"

namespace kuv::vst3 {

/// What every action object is given: the engine, the documents, the way up to the window, and
/// the state that several of them share. It all outlives the action objects.
struct ActionContext {
    EngineLink& engine;
    EditorDocument& document;
    EditorFeedback& feedback;
    OneShotModes& modes;
    StatusLine& status;
};

}  // namespace kuv::vst3
