/*
 * Brings the preset browser, the sample dialog, the settings, the drop-down list and the MIDI
 * learn overlays in line with the state of the library's actions. State flows from the actions to
 * the views; the sample dialog also reports back when it is found closed. The preset name field is
 * a view of its own above the browser, so it is placed, hidden and focused separately. Views may
 * be missing, so each pointer is tested before it is used.
 */
#include <vstgui/lib/cframe.h>

#include "ui/editor/panels/library_panel.h"

// How the library's dialogs and the drop-down list are brought in line with the actions.

namespace kuv::vst3 {
namespace {

using Mode = PresetBrowserActions::Mode;
using VSTGUI::CColor;
using VSTGUI::CRect;

CColor ToColor(const winui::Rgba& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

std::vector<winui::DropdownItem> ToItems(const std::vector<MenuRow>& rows) {
    std::vector<winui::DropdownItem> items;
    items.reserve(rows.size());
    for (const MenuRow& row : rows) {
        items.push_back({.text = row.text,
                         .selected = row.selected,
                         .enabled = row.enabled,
                         .separator = row.separator,
                         .keepOpen = row.keepOpen});
    }
    return items;
}

/// Hidden, out of the keyboard's focus and deaf to the mouse, so that it cannot come back by
/// itself; a field at alpha 0 would still count as shown to the frame.
void HideField(VSTGUI::CTextEdit& field) {
    if (!field.isVisible()) {
        return;
    }
    // Focus is cleared only if this field holds it, so hiding the field does not take the keyboard
    // from another view.
    if (VSTGUI::CFrame* frame = field.getFrame(); frame && frame->getFocusView() == &field) {
        frame->setFocusView(nullptr);
    }
    field.looseFocus();
    field.setVisible(false);
    field.setMouseEnabled(false);
}

void PlaceField(VSTGUI::CTextEdit& field, const CRect& box) {
    if (field.getViewSize() != box) {
        field.setViewSize(box, true);
        // VSTGUI keeps the area that takes the mouse apart from the view's size, so both have to
        // move together.
        field.setMouseableArea(box);
    }
    // Undoes what HideField did, even if the box is unchanged, since the field may have been
    // hidden in the same place.
    field.setAlphaValue(1.0F);
    field.setMouseEnabled(true);
    field.setVisible(true);
    field.invalid();
}

}  // namespace

void LibraryPanel::RefreshPresetBrowser() {
    winui::PresetBrowser* browser = dialogs_.presetBrowser;
    if (browser == nullptr) {
        return;
    }
    auto& presets = actions_.library.presets;
    const BrowserLists& lists = presets.Lists();
    browser->SetMode(presets.FactoryMode(), lists.CanGoUp(), lists.folderPath);
    // Kept in a local because the focus step at the end needs it too, and taking the request may
    // use it up.
    const bool opening = presets.TakeOpenRequest();
    // Opening hands over the mode with the lists. Later refreshes exchange only the lists, and a
    // closed browser without a request gets neither.
    if (opening) {
        browser->SetSaveLists(presets.CurrentMode(), lists.folders, lists.files,
                              lists.selectedFolder, lists.selectedName);
    } else if (browser->IsOpen()) {
        browser->SetLists(lists.folders, lists.files, lists.selectedFolder, lists.selectedName);
    }
    browser->SetOverwriteArmed(presets.OverwriteArmed());
    // Comes after the lists are set, so that the row is looked up among the new entries.
    if (const auto row = presets.TakeRowToShow()) {
        browser->EnsureRowVisible(*row);
    }
    if (VSTGUI::CTextEdit* field = dialogs_.presetNameField) {
        // An equal text is not set again, so a refresh leaves the field alone while its text
        // agrees with the actions.
        if (field->getText().getString() != presets.NameText()) {
            field->setText(presets.NameText().c_str());
        }
    }
    // Must run after the lists and mode are set, because it asks the browser for its state, and
    // before the focus step, which needs a visible field.
    SyncPresetNameField();
    VSTGUI::CTextEdit* field = dialogs_.presetNameField;
    // Only the refresh that opens the browser moves the focus; later ones would take it away from
    // whatever the user has chosen since.
    if (opening && field != nullptr && field->isVisible() && field->getFrame() != nullptr) {
        field->getFrame()->setFocusView(field);
    }
}

void LibraryPanel::SyncPresetNameField() {
    winui::PresetBrowser* browser = dialogs_.presetBrowser;
    VSTGUI::CTextEdit* field = dialogs_.presetNameField;
    if (browser == nullptr || field == nullptr) {
        return;
    }
    if (browser->IsOpen() && browser->Mode() == Mode::Save) {
        PlaceField(*field, browser->Layout().nameBox);
    } else {
        HideField(*field);
    }
}

void LibraryPanel::RefreshLoadSample() {
    winui::LoadSampleDialog* dialog = dialogs_.loadSample;
    if (dialog == nullptr) {
        return;
    }
    auto& samples = actions_.library.samples;
    if (!dialog->IsOpen()) {
        // Closed by Escape or a double click: what it previewed ends with it.
        return samples.OnClosed();
    }
    const BrowserLists& lists = samples.Lists();
    dialog->SetLists(lists.folders, lists.files, lists.selectedFolder, lists.selectedName,
                     lists.folderPath, lists.CanGoUp());
    dialog->SetChannelLabel(samples.RightChannel() ? "RIGHT" : "LEFT");
    dialog->SetAutoPlay(samples.AutoPreview());
    dialog->SetShownLevel(samples.PreviewLevel());
    if (const auto row = samples.TakeRowToShow()) {
        dialog->EnsureRowVisible(*row);
    }
}

void LibraryPanel::RefreshSettings() {
    if (winui::SettingsDialog* settings = dialogs_.settings) {
        SettingsThemeRow row = actions_.library.themes.SettingsRow();
        settings->SetThemeInfo(std::move(row.name), row.deletable, std::move(row.message));
    }
}

void LibraryPanel::ShowMenu() {
    winui::DropdownList* dropdown = dialogs_.dropdown;
    // Taken before the null test, so a request made without a drop-down list is dropped and does
    // not open a menu later.
    auto request = actions_.library.menus.TakeRequest();
    if (dropdown == nullptr || !request) {
        return;
    }
    dropdown->SetHighlight(ToColor(request->highlight), ToColor(request->highlightText));
    // A submenu belongs to a row of the list already shown, so it needs no anchor, and returning
    // keeps Show from replacing that list.
    if (request->submenuOf) {
        dropdown->SetItems(*request->submenuOf, ToItems(request->rows), request->width);
        return;
    }
    const DesignRect& anchor = request->anchor;
    dropdown->Show(CRect(anchor.left, anchor.top, anchor.right, anchor.bottom),
                   ToItems(request->rows),
                   {.columns = request->columns,
                    .above = request->above,
                    .centered = request->centered,
                    .width = request->width,
                    .dx = request->dx,
                    .dy = request->dy});
}

void LibraryPanel::RefreshOverlays() {
    const MidiLearn& learn = actions_.library.midiLearn;
    const std::vector<std::uint32_t> assignments(learn.Mappings().begin(), learn.Mappings().end());
    const auto follow = [&](winui::MidiLearnOverlay* overlay, bool shown) {
        if (overlay == nullptr) {
            return;
        }
        // Assignments and target are set before Open, so the overlay does not appear with old
        // ones.
        overlay->SetAssignments(assignments);
        overlay->SetLearnTarget(learn.Target());
        // Open and Close are called only when the state differs, so a repeated refresh does not
        // reopen the overlay.
        if (shown && !overlay->IsOpen()) {
            overlay->Open();
        } else if (!shown && overlay->IsOpen()) {
            overlay->Close();
        }
    };
    follow(dialogs_.slotLearnOverlay, learn.Active());
    // Switching the sequencer off while learning closes this overlay and leaves the one for slots
    // open.
    follow(dialogs_.sceneLearnOverlay, learn.Active() && context_.document.useSequencer);
}

}  // namespace kuv::vst3
