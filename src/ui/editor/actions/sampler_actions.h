#pragma once

#include <cstdint>
#include <optional>

#include "ui/editor/actions/audition.h"
#include "ui/editor/actions/sample_editor.h"
#include "ui/editor/actions/slot_clipboard_actions.h"
#include "ui/editor/actions/slot_editor.h"
#include "ui/editor/actions/slot_settings.h"
#include "ui/editor/model/tick_step.h"

namespace kuv::vst3 {

/// Slot editing, samples, audition and the waveform editor, the slot clipboard, undo and
/// redo, and the top bar's switches.
/// Lives as long as the editor, so that its modes survive a rebuild of the views and a
/// reopening of the window. User-interface thread only.
class SamplerActions {
public:
    explicit SamplerActions(const ActionContext& context);

    /// One step of the timer's tick.
    void Tick(TickStep step);
    /// After the documents were replaced from outside: a restored state, undo, a loaded preset.
    void OnDocumentReplaced();
    /// The window closes or is rebuilt: ends a held note, a preview or a recording.
    void OnClose();

    /// Each is false at its end of the history. The caller lets the other actions know, through
    /// `EditorActions::OnDocumentReplaced`.
    bool Undo();
    bool Redo();

    /// The master knob's value, 0..1000.
    void SetMasterFromKnob(double knobValue);

    /// Host MIDI goes to the selected slot's channel while this is on.
    void ToggleMidiFollow();
    [[nodiscard]] bool MidiFollowsSelectedSlot() const { return midiFollows_; }
    /// The main menu's row: every slot plays into the main output while this is on.
    void ToggleBypassOutputs();
    [[nodiscard]] bool BypassOutputs() const { return bypassOutputs_; }

    /// A record pad: records into the slot while it is held.
    void SetRecordArm(int slot, bool armed);
    /// Bit n: slot n's record pad is held.
    [[nodiscard]] std::uint32_t RecordArmBits() const { return recordArmBits_; }

    /// The slot title: plays the selected slot at its root key while it is held. True when the
    /// press played a sample, which step recording may then take.
    bool PressSlotTitle(bool pressed);

    /// The recording section: steps the input mode, or sets the input or monitor level, 0..100.
    void StepRecordInputMode();
    void SetRecordLevel(int level);
    void SetMonitorLevel(int level);

    /// What the timer last read from the engine.
    [[nodiscard]] double InputMeterDb() const { return meterLevelDb_; }
    [[nodiscard]] std::uint32_t ActivityBits() const { return activityBits_; }

    Audition audition;
    SampleEditor samples;
    SlotEditor slots;
    SlotSettings settings;
    SlotClipboardActions clipboard;

private:
    void ReadMeters();
    void ApplyMidiChannelOverride();
    /// Says once why a restored state gave the sampler nothing, or else which of its slots have a
    /// sample that could not be read, and are silent for that.
    void ReportUnreadableSamples();
    /// Mirrors what automation and learned controllers changed, without reporting it back.
    void PollSlotParamChanges();
    void AfterUndoStep();

    ActionContext context_;
    bool midiFollows_ = false;
    std::int32_t lastChannelOverride_ = -1;
    bool bypassOutputs_ = false;
    std::uint32_t recordArmBits_ = 0;
    struct HeldNote {
        int slot;
        int note;
    };
    std::optional<HeldNote> titleNote_;
    double meterLevelDb_ = -96.0;
    std::uint32_t activityBits_ = 0;
};

}  // namespace kuv::vst3
