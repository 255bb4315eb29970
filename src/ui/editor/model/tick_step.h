#pragma once

namespace kuv::vst3 {

/// The steps of the editor's 33 ms tick, in the order in which they run: later steps see what
/// earlier ones changed. Every part of the editor is offered every step and acts on its own.
enum class TickStep {
    Theme,        ///< The palette, and the theme file once a second.
    EngineState,  ///< A state that the host restored.
    Rebuild,      ///< Every view anew, when a change of colours asked for it.
    Meters,       ///< The input meter and the slot activity lights.
    TopBar,
    ChannelOverride,  ///< Host MIDI follows the selected slot.
    RecordedTakes,
    MidiInput,     ///< Step recording, and recorded steps that fall due.
    ParamChanges,  ///< Values that automation and learned controllers changed.
    LearnedController,
    Notifications,  ///< Scene launches that the engine started by itself.
    SceneReport,
    LiveModulation,
    PendingLaunches,
    Blink,  ///< The copy and swap modes, and their time-out.
    Playheads,
    StatusLine,
    TextFields,  ///< Fields left over a dialog that has closed.
    Waveform,    ///< The play cursor and the preview level display.
    SoloIndicator,
    FirstTick,  ///< Only on the editor's first tick: the window size request.
};

}  // namespace kuv::vst3
