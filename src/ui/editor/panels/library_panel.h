#pragma once

#include "ui/editor/actions/editor_actions.h"
#include "ui/editor/panels/ui_section.h"

namespace kuv::vst3 {

/// The preset browser, the load-sample browser, the settings and themes, the menus and the MIDI
/// learn overlays: dialogs only, with no views of its own on the panels. It also answers the top
/// bar's Presets, Save and menu buttons and the sampler panel's LOAD.
class LibraryPanel final : public UiSection {
public:
    LibraryPanel(const ActionContext& context, EditorActions& actions)
        : context_{context}, actions_{actions} {}

    void Wire(DialogStack& dialogs) override;
    void Refresh(PanelId panel) override;
    void Refresh(DialogId dialog) override;
    bool HandleControl(VSTGUI::CControl& control) override;
    void Tick(TickStep step) override;

private:
    void WirePresetBrowser();
    void WireLoadSample();
    void WireSettingsAndMenus();
    void WireOverlaysAndAbout();

    void RefreshPresetBrowser();
    /// Shows the name field over the open save-mode browser, and hides it otherwise.
    void SyncPresetNameField();
    void RefreshLoadSample();
    void RefreshSettings();
    void ShowMenu();
    void RefreshOverlays();
    /// The browser clears its "overwrite ?" itself when another of its parts is clicked.
    void TakeArmedDisplay();

    ActionContext context_;
    EditorActions& actions_;
    DialogStack dialogs_;
};

}  // namespace kuv::vst3
