#pragma once

#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

/// The preset browser, the load-sample browser, the settings and themes, the menus and the MIDI
/// learn overlays: dialogs only, with no views of its own on the panels.
class LibraryPanel final : public UiSection {
public:
    LibraryPanel(const ActionContext& context, EditorActions& actions)
        : context_{context}, actions_{actions} {}

private:
    ActionContext context_;
    EditorActions& actions_;
};

}  // namespace kuv::vst3
