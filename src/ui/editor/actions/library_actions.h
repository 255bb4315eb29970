#pragma once

#include "ui/editor/actions/action_context.h"
#include "ui/editor/actions/menus.h"
#include "ui/editor/actions/midi_learn.h"
#include "ui/editor/actions/preset_browser_actions.h"
#include "ui/editor/actions/preset_transfer.h"
#include "ui/editor/actions/recorded_takes.h"
#include "ui/editor/actions/sample_browser.h"
#include "ui/editor/actions/sampler_actions.h"
#include "ui/editor/actions/sequencer_actions.h"
#include "ui/editor/actions/theme_actions.h"
#include "ui/editor/model/tick_step.h"

namespace kuv::vst3 {

/// The preset library, sample folders and recordings, themes, MIDI learn and the menus.
/// Lives as long as the editor, so that its modes survive a rebuild of the views and a
/// reopening of the window. User-interface thread only.
class LibraryActions {
public:
    LibraryActions(const ActionContext& context, SamplerActions& sampler,
                   SequencerActions& sequencer)
        : presets{context},
          transfer{context},
          samples{context, sampler},
          recordings{context},
          themes{context},
          midiLearn{context},
          menus{context, sampler, sequencer, themes, midiLearn, transfer} {}

    /// One step of the timer's tick.
    void Tick(TickStep step) {
        switch (step) {
            case TickStep::Theme:
                return themes.Tick();
            case TickStep::RecordedTakes:
                return recordings.Poll();
            case TickStep::LearnedController:
                return midiLearn.Tick();
            default:
                return;
        }
    }
    /// After the documents were replaced from outside: a restored state, undo, a loaded preset.
    void OnDocumentReplaced() {}
    /// The views are rebuilt: ends a preview. Learn mode and its pick go on.
    void OnRebuild() { samples.OnClosed(); }
    /// The window closes: ends a preview and learn mode.
    void OnClose() {
        OnRebuild();
        midiLearn.OnClose();
        themes.OnClose();
    }

    PresetBrowserActions presets;
    PresetTransfer transfer;
    SampleBrowser samples;
    RecordedTakes recordings;
    ThemeActions themes;
    MidiLearn midiLearn;
    Menus menus;
};

}  // namespace kuv::vst3
