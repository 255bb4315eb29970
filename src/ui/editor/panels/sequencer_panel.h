#pragma once

#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

/// Tracks, patterns, lanes and scenes, with the scene editor and the chord memory.
class SequencerPanel final : public UiSection {
public:
    SequencerPanel(const ActionContext& context, EditorActions& actions)
        : context_{context}, actions_{actions} {}

private:
    ActionContext context_;
    EditorActions& actions_;
};

}  // namespace kuv::vst3
