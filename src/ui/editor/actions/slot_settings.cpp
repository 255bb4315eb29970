/*
 * Applies the sampler panel's control changes to the slot records. Controls are mapped from a tag
 * or knob number to a field, the field is written, and SendEdit passes the result to the engine
 * and redraws the views. The status line is told the new value for most edits. Mute painting also
 * keeps the state of the running drag between calls.
 */
#include "ui/editor/actions/slot_settings.h"

#include <array>
#include <string>

#include "ui/editor/actions/sampler_knobs.h"
#include "ui/editor/model/status_texts.h"

namespace kuv::vst3 {
namespace {

constexpr int kOutputChoices = 6;
constexpr int kLfoTargetChoices = 3;
constexpr int kLoopModeChoices = 3;
// This table and the next are indexed by the enum's value after Next, so their order must follow
// the enumerations.
constexpr std::array<const char*, kLfoTargetChoices> kLfoTargetTexts{"PITCH", "LPF", "LOOP"};
constexpr std::array<const char*, kLoopModeChoices> kLoopModeTexts{"OFF", "FWD", "ALT"};

/// The next of `count` choices of an enumerated field, after the last the first again.
template <typename Enum>
Enum Next(Enum value, int count) {
    // With three choices the values run 0, 1, 2 and back to 0, which also keeps the result a valid
    // index into a table of that size.
    return static_cast<Enum>((static_cast<int>(value) + 1) % count);
}

std::string OutputText(OutputBus output) {
    return output == OutputBus::Master ? "MASTER"
                                       : "OUT " + std::to_string(static_cast<int>(output));
}

/// The field of a value control, or null.
std::int32_t* ValueField(SlotPreset& slot, Tag tag) {
    // Null means that the tag is no value control, which SetValue reports as false. The pointer
    // goes straight into the given slot.
    switch (tag) {
        case Tag::SampleStart:
            return &slot.sample_start_pm;
        case Tag::SampleEnd:
            return &slot.sample_end_pm;
        case Tag::SampleLoop:
            return &slot.sample_loop_pm;
        case Tag::RandomStart:
            return &slot.random_start_perc;
        case Tag::Crossfade:
            return &slot.loop_crossfade_perc;
        case Tag::VelocityToLpf:
            return &slot.filter_vel_to_lpf;
        case Tag::VelocityToLevel:
            return &slot.vel_to_level;
        case Tag::Portamento:
            return &slot.portamento_time;
        case Tag::Channel:
            return &slot.channel;
        case Tag::RootKey:
            return &slot.root_key;
        default:
            return nullptr;
    }
}

}  // namespace

bool SlotSettings::SetSwitch(Tag tag, bool on) {
    SlotPreset& slot = context_.document.CurrentSlotRecord();
    auto& feedback = context_.feedback;
    // These two come before the release test because they must also act when switched off.
    if (tag == Tag::Mute || tag == Tag::Solo) {
        (tag == Tag::Mute ? slot.mute : slot.solo) = on;
        feedback.ShowLastChanged(tag == Tag::Mute ? "MUTE" : "SOLO", OnOffText(on));
    } else if (!on) {
        // A release changes nothing and sends nothing, but the tag must still be reported as
        // handled if it belongs to a stepping switch.
        return tag == Tag::Output || tag == Tag::VoiceMode || tag == Tag::LfoPhase ||
               tag == Tag::LfoTarget || tag == Tag::LoopMode;
    } else if (tag == Tag::Output) {
        slot.output = Next(slot.output, kOutputChoices);
        feedback.ShowLastChanged("OUTPUT", OutputText(slot.output));
    } else if (tag == Tag::VoiceMode) {
        slot.voice_mode = slot.voice_mode == VoiceMode::Poly ? VoiceMode::Mono : VoiceMode::Poly;
        feedback.ShowLastChanged("VOICE MODE",
                                 slot.voice_mode == VoiceMode::Mono ? "MONO" : "POLY");
    } else if (tag == Tag::LfoPhase) {
        // Holds the new state, not the old one, so the field and the status text both follow from
        // it.
        const bool free = slot.lfo_phase_mode != LfoPhaseMode::Free;
        slot.lfo_phase_mode = free ? LfoPhaseMode::Free : LfoPhaseMode::Trig;
        feedback.ShowLastChanged("LFO PHASE", free ? "FREE" : "TRIG");
    } else if (tag == Tag::LfoTarget) {
        slot.lfo_target = Next(slot.lfo_target, kLfoTargetChoices);
        feedback.ShowLastChanged("LFO TARGET",
                                 kLfoTargetTexts[static_cast<std::size_t>(slot.lfo_target)]);
    } else if (tag == Tag::LoopMode) {
        slot.loop_mode = Next(slot.loop_mode, kLoopModeChoices);
        feedback.ShowLastChanged("LOOP MODE",
                                 kLoopModeTexts[static_cast<std::size_t>(slot.loop_mode)]);
    } else {
        // Leaves before SendEdit, so an unknown tag causes no engine update.
        return false;
    }
    SendEdit();
    return true;
}

void SlotSettings::SetKnob(int knob, int value) {
    std::int32_t* field = KnobField(context_.document.CurrentSlotRecord(), knob);
    // This is also the only guard for the kSamplerKnobs lookup below: KnobField must return null
    // for numbers outside that table.
    if (field == nullptr) {
        return;
    }
    *field = value;
    SendEdit();
    context_.feedback.ShowLastChanged(kSamplerKnobs[static_cast<std::size_t>(knob)].label,
                                      std::to_string(value));
}

// The value is stored as it comes, without clamping, so the caller has to supply one that suits
// the field.
bool SlotSettings::SetValue(Tag tag, int value) {
    std::int32_t* field = ValueField(context_.document.CurrentSlotRecord(), tag);
    if (field == nullptr) {
        return false;
    }
    *field = value;
    SendEdit();
    FormatParamValue(context_.feedback, tag, value);
    return true;
}

void SlotSettings::SetSlotMute(int slot, bool mute) {
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    context_.document.preset.slots[static_cast<std::size_t>(slot)].mute = mute;
    SendEdit();
}

// The press clears the visited set and fixes the state to paint. If slot 1 is unmuted, pressing it
// mutes it and sets bit 1; dragging to slot 2 mutes that and sets bit 2; coming back to slot 1
// does nothing, as its bit is set. A press off the chips leaves the state at false, so a drag from
// there unmutes what it reaches.
void SlotSettings::PaintMute(int slot, bool pressed) {
    auto& slots = context_.document.preset.slots;
    const bool found = slot >= 0 && slot < kSlotCount;
    if (pressed) {
        muteDragVisited_ = 0;
        muteDragValue_ = found && !slots[static_cast<std::size_t>(slot)].mute;
    }
    // The range test has to come first, since shifting by -1 is undefined.
    if (!found || (muteDragVisited_ & (1U << slot)) != 0) {
        return;
    }
    muteDragVisited_ |= 1U << slot;
    // A slot that already has the painted state counts as visited but is not sent again.
    if (slots[static_cast<std::size_t>(slot)].mute != muteDragValue_) {
        SetSlotMute(slot, muteDragValue_);
    }
}

void SlotSettings::SendEdit() {
    context_.document.SyncEngineParameters();
    context_.feedback.Refresh(PanelId::Sampler);
    context_.feedback.Refresh(DialogId::Waveform);
}

}  // namespace kuv::vst3
