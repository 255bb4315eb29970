#pragma once

#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

/// The strip along the top: presets, undo, the switches, the master knob and the status line.
class TopBar final : public UiSection {
public:
    TopBar(const ActionContext& context, EditorActions& actions)
        : context_{context}, actions_{actions} {}

private:
    ActionContext context_;
    EditorActions& actions_;
};

}  // namespace kuv::vst3
