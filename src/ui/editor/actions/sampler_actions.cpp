/*
 * Runs the sampler side of the editor. The timer calls Tick with one step at a time, which pulls
 * faults, meters and parameter changes out of the engine, while the user's actions change the
 * document or a mode here and push that to the engine. The constructor takes the modes over from
 * the engine. A held title note and armed record pads are state that OnClose must release, or they
 * would go on after the window has closed.
 */
#include "ui/editor/actions/sampler_actions.h"

#include <algorithm>
#include <string>

#include "engine/audio_engine.h"
#include "engine/slot_target.h"
#include "ui/editor/model/master_knob.h"
#include "ui/editor/model/status_texts.h"

namespace kuv::vst3 {
namespace {

constexpr int kRecordInputModes = 3;
constexpr IntRange kRecordLevelRange{0, 100};
// Channels count from 1 in the slot record, but from 0 in the engine's override.
constexpr IntRange kMidiChannelRange{1, 16};
/// How many parameter changes one tick takes at most: the ring's size, so that a tick ends.
constexpr int kMostParamChangesPerTick = 1023;

}  // namespace

// Members are built in the order of their declaration, so audition exists before the members that
// take a reference to it. context_ is declared after them, which is why they are given the
// parameter and not the member.
SamplerActions::SamplerActions(const ActionContext& context)
    : audition{context},
      samples{context, audition},
      slots{context, audition, samples},
      settings{context},
      clipboard{context},
      context_{context} {
    // Both outlive an editor, so a new one shows what the engine still does.
    if (const AudioEngine* engine = context.engine.Engine()) {
        lastChannelOverride_ = engine->ChannelOverride.load();
        // An override of -1 means none, so any channel from 0 up shows that following was on.
        midiFollows_ = lastChannelOverride_ >= 0;
        bypassOutputs_ = engine->Sampler.BypassOutputs();
    }
}

void SamplerActions::Tick(TickStep step) {
    switch (step) {
        case TickStep::EngineState:
            ReportUnreadableSamples();
            break;
        case TickStep::Meters:
            ReadMeters();
            break;
        case TickStep::ChannelOverride:
            ApplyMidiChannelOverride();
            break;
        case TickStep::ParamChanges:
            PollSlotParamChanges();
            break;
        case TickStep::StatusLine:
            context_.status.ClearIfExpired(context_.feedback.NowMs());
            break;
        case TickStep::Waveform:
            audition.Tick();
            break;
        default:
            break;
    }
}

void SamplerActions::ReportUnreadableSamples() {
    AudioEngine* engine = context_.engine.Engine();
    // Plain loads come first, so the usual tick without a fault writes nothing to the shared
    // values.
    if (!engine || (engine->UnreadableSamples.load() == 0 && engine->UnreadableSong.load() == 0)) {
        return;
    }
    // The exchange reads and clears in one step, so a fault is reported once and one set meanwhile
    // by another thread is not lost.
    const auto fault = static_cast<SongFault>(engine->UnreadableSong.exchange(0));
    const std::string song = UnreadableSongText(fault);
    const std::string slotsText = UnreadableSamplesText(engine->UnreadableSamples.exchange(0));
    // One alert at most: a song fault takes precedence, and the text on the slots is then dropped,
    // although both values have been cleared.
    if (!song.empty() || !slotsText.empty()) {
        context_.feedback.ShowAlert(kLoadFailedTitle, song.empty() ? slotsText : song);
    }
}

void SamplerActions::OnDocumentReplaced() {
    audition.Stop();
}

void SamplerActions::OnClose() {
    PressSlotTitle(false);
    audition.Stop();
    // Covers every slot, as several pads may be armed; a slot that is not armed sends no stop to
    // the engine.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SetRecordArm(slot, false);
    }
}

bool SamplerActions::Undo() {
    if (!context_.document.Undo()) {
        return false;
    }
    AfterUndoStep();
    return true;
}

bool SamplerActions::Redo() {
    if (!context_.document.Redo()) {
        return false;
    }
    AfterUndoStep();
    return true;
}

void SamplerActions::AfterUndoStep() {
    audition.Stop();
    context_.feedback.RefreshAll();
}

void SamplerActions::SetMasterFromKnob(double knobValue) {
    // The knob position becomes whole decibels before it is stored, so document, engine and
    // readout all get the same number.
    const int db = MasterDbFromKnob(knobValue);
    context_.document.preset.master_output_db = db;
    context_.document.SyncEngineParameters();
    FormatParamValue(context_.feedback, Tag::MasterVolume, db);
}

void SamplerActions::ToggleMidiFollow() {
    midiFollows_ = !midiFollows_;
    ApplyMidiChannelOverride();
    context_.feedback.Refresh(PanelId::TopBar);
}

// Runs at each ChannelOverride tick as well as on the toggle, so selecting another slot or editing
// its channel is picked up without a call from there. Channel 10 is sent as 9, a stored 0 is
// clamped to 1 and sent as 0, and -1 is sent when following is off.
void SamplerActions::ApplyMidiChannelOverride() {
    if (!context_.engine.Has<&EngineHooks::setMidiChannelOverride>()) {
        return;
    }
    std::int32_t channel = -1;
    if (midiFollows_) {
        // Clamped first: a channel of 0 read from a file must not become -1, which means none.
        channel = kMidiChannelRange.Clamp(context_.document.CurrentSlotRecord().channel) - 1;
    }
    // Only a difference is sent, or the tick would repeat the same call for as long as the editor
    // runs.
    if (channel != lastChannelOverride_) {
        lastChannelOverride_ = channel;
        context_.engine.Call<&EngineHooks::setMidiChannelOverride>(channel);
    }
}

void SamplerActions::ToggleBypassOutputs() {
    bypassOutputs_ = !bypassOutputs_;
    context_.engine.Call<&EngineHooks::setBypassOutputs>(bypassOutputs_ ? 1 : 0);
    context_.feedback.ShowLastChanged("BYPASS INDIVIDUAL OUTS", OnOffText(bypassOutputs_));
}

void SamplerActions::SetRecordArm(int slot, bool armed) {
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    // One bit per slot in a 32-bit word, so kSlotCount must not exceed 32. Slot 3 has the value 8.
    const std::uint32_t bit = 1U << slot;
    if (armed) {
        recordArmBits_ |= bit;
        context_.engine.Call<&EngineHooks::startRecording>(slot);
    } else if ((recordArmBits_ & bit) != 0) {
        recordArmBits_ &= ~bit;
        context_.engine.Call<&EngineHooks::stopRecording>(slot);
    }
    context_.feedback.Refresh(PanelId::Sampler);
}

bool SamplerActions::PressSlotTitle(bool pressed) {
    if (!pressed) {
        if (titleNote_) {
            // Uses the slot and note kept at the press: the selection or the root key may have
            // changed since, and a note-off for the new values would leave the old note sounding.
            context_.engine.Call<&EngineHooks::padNoteOff>(titleNote_->slot, titleNote_->note);
            titleNote_.reset();
        }
        return false;
    }
    // Releases a note that is still held, so that no second press can overwrite it and leave it
    // hanging.
    PressSlotTitle(false);
    const SlotPreset& slot = context_.document.CurrentSlotRecord();
    titleNote_ = HeldNote{context_.document.SelectedSlot(), slot.root_key};
    context_.engine.Call<&EngineHooks::padNoteOn>(titleNote_->slot, titleNote_->note);
    return !slot.sample_data.empty();
}

void SamplerActions::StepRecordInputMode() {
    auto& document = context_.document;
    // Wraps round: 0, 1, 2, then (2 + 1) % 3 = 0.
    document.preset.rec_input_mode = (document.preset.rec_input_mode + 1) % kRecordInputModes;
    document.SendRecordInput();
    document.SyncEngineParameters();
    context_.feedback.Refresh(PanelId::Sampler);
}

void SamplerActions::SetRecordLevel(int level) {
    // The readout below shows the stored value, so a level of 130 is kept and shown as 100.
    context_.document.preset.rec_input_gain = kRecordLevelRange.Clamp(level);
    context_.document.SendRecordInput();
    FormatParamValue(context_.feedback, Tag::RecordLevel, context_.document.preset.rec_input_gain);
}

void SamplerActions::SetMonitorLevel(int level) {
    context_.document.preset.rec_monitor_level = kRecordLevelRange.Clamp(level);
    context_.document.SendRecordInput();
    FormatParamValue(context_.feedback, Tag::MonitorLevel,
                     context_.document.preset.rec_monitor_level);
}

void SamplerActions::ReadMeters() {
    // Without the hook the last reading stays, which for the meter is the initial -96 dB.
    if (context_.engine.Has<&EngineHooks::inputMeter>()) {
        meterLevelDb_ = context_.engine.Call<&EngineHooks::inputMeter>();
    }
    if (context_.engine.Has<&EngineHooks::takeActivityBits>()) {
        activityBits_ = context_.engine.Call<&EngineHooks::takeActivityBits>();
    }
}

void SamplerActions::PollSlotParamChanges() {
    if (!context_.engine.Has<&EngineHooks::popParamChange>()) {
        return;
    }
    auto& document = context_.document;
    bool moved = false;
    // Drains the queue until it is empty or the limit is reached; what is left waits for the next
    // tick.
    for (int taken = 0; taken < kMostParamChangesPerTick; ++taken) {
        const std::uint32_t word = context_.engine.Call<&EngineHooks::popParamChange>();
        if (word == kNothingAvailable) {
            break;
        }
        const auto change = UnpackParamChange(word);
        // The order matters: the change is tested for presence before it is read. Scene targets
        // are no slot parameters, and a change that SetSlotParam turns down counts as no movement.
        if (!change || IsSceneTarget(change->target) ||
            !SetSlotParam(document.preset.slots[static_cast<std::size_t>(change->slot)],
                          change->target, change->value)) {
            continue;
        }
        // The panel shows the selected slot alone; a change to another slot appears only in the
        // status line.
        if (change->slot == document.selectedSlot) {
            context_.feedback.Refresh(PanelId::Sampler);
        }
        moved = true;
        const bool toggle = IsToggleTarget(change->target);
        context_.feedback.ShowLastChanged(
            std::string{SlotTargetTitle(change->target)},
            toggle ? OnOffText(change->value != 0) : std::to_string(change->value));
    }
    if (moved) {
        // The host has these values already; the user's next edit is reported alone.
        document.SendChangedSlotParams(true);
    }
}

}  // namespace kuv::vst3
