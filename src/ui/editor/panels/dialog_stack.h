#pragma once

#include <vstgui/lib/controls/ctextedit.h>

#include "ui/controls/dropdown_list.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/chord_memory_panel.h"
#include "ui/dialogs/load_sample_dialog.h"
#include "ui/dialogs/midi_learn_overlay.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/preset_browser.h"
#include "ui/dialogs/scene_editor_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/dialogs/waveform_dialog.h"

namespace kuv::vst3 {

/// The overlays, dialogs and text fields that lie above the panels, in drawing order. The frame
/// owns them; these pointers are valid from the build of the views until they are rebuilt or the
/// window closes, and any of them may be null before that.
struct DialogStack {
    winui::MidiLearnOverlay* slotLearnOverlay = nullptr;
    winui::MidiLearnOverlay* sceneLearnOverlay = nullptr;
    winui::SettingsDialog* settings = nullptr;
    winui::DropdownList* dropdown = nullptr;
    winui::ChordMemoryPanel* chordMemory = nullptr;
    winui::SceneEditorDialog* sceneEditor = nullptr;
    VSTGUI::CTextEdit* sceneNameField = nullptr;
    winui::PresetBrowser* presetBrowser = nullptr;
    VSTGUI::CTextEdit* presetNameField = nullptr;
    winui::WaveformDialog* waveform = nullptr;
    VSTGUI::CTextEdit* waveformNameField = nullptr;
    winui::LoadSampleDialog* loadSample = nullptr;
    winui::AboutDialog* about = nullptr;
    winui::ModalDialog* modal = nullptr;
    VSTGUI::CTextEdit* modalTextField = nullptr;
};

}  // namespace kuv::vst3
