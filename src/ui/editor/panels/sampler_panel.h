#pragma once

#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

/// The slot pads and the controls of the selected slot, and the waveform editor's wiring.
class SamplerPanel final : public UiSection {
public:
    SamplerPanel(const ActionContext& context, EditorActions& actions)
        : context_{context}, actions_{actions} {}

private:
    ActionContext context_;
    EditorActions& actions_;
};

}  // namespace kuv::vst3
