/*
 * Connects the library dialogs to the editor's actions and routes refreshes back to them. Wire
 * stores the dialog pointers and installs callbacks that forward clicks to the preset, sample,
 * menu, theme and MIDI learn actions; a dialog whose pointer is null is left out. HandleControl
 * takes the controls that open these dialogs and the text of the preset name field. The callbacks
 * hold this or references into actions_, so both must stay alive for as long as a dialog can fire
 * them.
 */
#include "ui/editor/panels/library_panel.h"

#include "platform/maker.h"
#include "platform/platform.h"
#include "ui/editor/model/control_tag.h"

namespace kuv::vst3 {
namespace {

using Mode = PresetBrowserActions::Mode;

bool IsTag(const VSTGUI::CControl& control, Tag tag) {
    return control.getTag() == TagNumber(tag);
}

}  // namespace

void LibraryPanel::Wire(DialogStack& dialogs) {
    // Must come first: the helpers below read dialogs_ and not the parameter.
    dialogs_ = dialogs;
    WirePresetBrowser();
    WireLoadSample();
    WireSettingsAndMenus();
    WireOverlaysAndAbout();
}

void LibraryPanel::WirePresetBrowser() {
    winui::PresetBrowser* browser = dialogs_.presetBrowser;
    if (browser == nullptr) {
        return;
    }
    auto& presets = actions_.library.presets;
    // Every report first takes the browser's own "overwrite ?", which its clicks may have cleared.
    const auto withRow = [this, &presets](void (PresetBrowserActions::*action)(int)) {
        // The returned callback outlives this method. It copies the member pointer in action,
        // while presets refers to the object inside actions_ and not to a local, so it stays
        // valid.
        return [this, &presets, action](int row) {
            TakeArmedDisplay();
            (presets.*action)(row);
        };
    };
    const auto plain = [this, &presets](void (PresetBrowserActions::*action)()) {
        return [this, &presets, action] {
            TakeArmedDisplay();
            (presets.*action)();
        };
    };
    browser->onFolderClicked = withRow(&PresetBrowserActions::NavigateFolder);
    browser->onPresetClicked = withRow(&PresetBrowserActions::ClickFile);
    browser->onDeletePreset = withRow(&PresetBrowserActions::DeletePreset);
    browser->onDeleteFolder = withRow(&PresetBrowserActions::DeleteFolder);
    browser->onNewFolder = plain(&PresetBrowserActions::CreateFolder);
    browser->onSave = plain(&PresetBrowserActions::Save);
    browser->onDefault = plain(&PresetBrowserActions::UseDefaultName);
    browser->onFolderUp = plain(&PresetBrowserActions::FolderUp);
    // Closing runs no preset action, so there is no armed state to take first; only the name field
    // has to follow the browser.
    browser->onClosed = [this] { SyncPresetNameField(); };
    if (dialogs_.presetNameField != nullptr) {
        // Each key reaches the browser, so that typing withdraws "overwrite ?" at once.
        dialogs_.presetNameField->setImmediateTextChange(true);
    }
}

void LibraryPanel::WireLoadSample() {
    winui::LoadSampleDialog* dialog = dialogs_.loadSample;
    if (dialog == nullptr) {
        return;
    }
    auto& samples = actions_.library.samples;
    dialog->onFolderClicked = [&samples](int row) { samples.EnterFolder(row); };
    dialog->onRemoveFolder = [&samples](int row) { samples.RemoveFolder(row); };
    dialog->onAddFolder = [&samples] { samples.AddFolder(); };
    dialog->onFileClicked = [&samples](int row) { samples.Navigate(row); };
    dialog->onDeleteRecording = [&samples](int row) { samples.DeleteRecording(row); };
    dialog->onFolderUp = [&samples] { samples.FolderUp(); };
    dialog->onChannelToggle = [&samples] { samples.ToggleChannel(); };
    dialog->onAutoPlayToggle = [&samples] { samples.ToggleAutoPreview(); };
    dialog->onPreviewLevel = [&samples](int level) { samples.SetPreviewLevel(level); };
    dialog->onClosed = [&samples] { samples.OnClosed(); };
}

void LibraryPanel::WireSettingsAndMenus() {
    auto& library = actions_.library;
    if (winui::SettingsDialog* settings = dialogs_.settings) {
        settings->onThemeMenu = [&library](const VSTGUI::CRect& box) {
            // The rectangle goes on edge by edge, in the order left, top, right, bottom.
            library.menus.OpenThemeMenu({box.left, box.top, box.right, box.bottom});
        };
        settings->onAddTheme = [&library] { library.themes.AddTheme(); };
        settings->onDeleteTheme = [&library] { library.themes.RequestDelete(); };
    }
    // Checked apart from the settings dialog, so that the menus work even when that one is absent.
    if (winui::DropdownList* dropdown = dialogs_.dropdown) {
        dropdown->onChoose = [&library](int row) { library.menus.Choose(row); };
        dropdown->onSubChoose = [&library](int row) { library.menus.ChooseSubmenu(row); };
    }
}

void LibraryPanel::WireOverlaysAndAbout() {
    auto& learn = actions_.library.midiLearn;
    for (winui::MidiLearnOverlay* overlay :
         {dialogs_.slotLearnOverlay, dialogs_.sceneLearnOverlay}) {
        if (overlay != nullptr) {
            // Both overlays get the same handlers, so the actions receive the target number
            // without being told which overlay it came from.
            overlay->onTargetClicked = [&learn](int target) { learn.PickTarget(target); };
            overlay->onClearClicked = [&learn](int target) { learn.ClearMapping(target); };
        }
    }
    if (winui::AboutDialog* about = dialogs_.about) {
        about->onOpenWebsite = [] { platform::OpenWebPage(maker::kWebSite); };
        about->onOpenManual = [] { platform::OpenWebPage(maker::kProductPage); };
    }
}

// The overlays are all that follows a panel here; a refresh for another panel is ignored.
void LibraryPanel::Refresh(PanelId panel) {
    if (panel == PanelId::MidiLearn) {
        RefreshOverlays();
    }
}

void LibraryPanel::Refresh(DialogId dialog) {
    switch (dialog) {
        case DialogId::PresetBrowser:
            return RefreshPresetBrowser();
        case DialogId::LoadSample:
            return RefreshLoadSample();
        case DialogId::Settings:
            return RefreshSettings();
        case DialogId::Menu:
            return ShowMenu();
        default:
            return;
    }
}

// Returns true as soon as the tag belongs to this section, even if nothing was done. The release
// of a button therefore counts as handled too, and false means that the tag is unknown here.
bool LibraryPanel::HandleControl(VSTGUI::CControl& control) {
    auto& library = actions_.library;
    if (IsTag(control, Tag::PresetNameField)) {
        // The tag does not prove the type, so the cast is checked. Since the field reports text
        // changes immediately, this runs while the name is being typed.
        if (auto* field = dynamic_cast<VSTGUI::CTextEdit*>(&control)) {
            library.presets.SetNameText(field->getText().getString());
        }
        return true;
    }
    const bool pressed = control.getValue() > 0.5F;
    // Runs the action on the press alone: a value of 1.0 calls it, 0.0 does not, and both return
    // true.
    const auto onPress = [pressed](auto&& action) {
        if (pressed) {
            action();
        }
        return true;
    };
    if (IsTag(control, Tag::Presets)) {
        return onPress([&] { library.presets.Open(Mode::Load); });
    }
    if (IsTag(control, Tag::SavePreset)) {
        return onPress([&] { library.presets.Open(Mode::Save); });
    }
    if (IsTag(control, Tag::MainMenu)) {
        return onPress([&] { library.menus.OpenMain(); });
    }
    // SamplerPanel builds this chip, but the switch in its HandleSlotControl leaves the press to
    // this branch.
    if (IsTag(control, Tag::LoadSample)) {
        return onPress([&] { library.samples.Toggle(); });
    }
    return false;
}

void LibraryPanel::Tick(TickStep step) {
    // Polled, because the browser can withdraw its question while a name is typed, without calling
    // one of the callbacks wired above.
    if (step == TickStep::TextFields) {
        TakeArmedDisplay();
    }
}

void LibraryPanel::TakeArmedDisplay() {
    if (dialogs_.presetBrowser != nullptr && dialogs_.presetBrowser->IsOpen()) {
        // The flag flows one way, from the browser to the actions. While the browser is absent or
        // closed nothing is passed, and the actions keep what they had.
        actions_.library.presets.TakeArmedDisplay(dialogs_.presetBrowser->IsOverwriteArmed());
    }
}

}  // namespace kuv::vst3
