/*
 * Routes notes, pedals, bends and controllers to the slots' voices and renders them into the
 * buses. Two mappings run through the code: in key mode a slot answers one note from any channel,
 * otherwise it answers all notes of its own channel. Held, sustained and pad-held notes are kept
 * apart, because the pedal defers key releases but not pad releases. Settings reach the voices as
 * the slot's record with its live modulation applied, both at the trigger and at each render.
 */
#include "engine/sampler/voice_bank.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace kuv {
namespace {

constexpr int kPadVelocity = 100;

template <typename Visit>
void ForEachNote(NoteFlags notes, Visit visit) {
    for (int note = 0; note < kMidiNoteCount; ++note) {
        if (notes[note]) {
            visit(note);
        }
    }
}

}  // namespace

void VoiceBank::InstallSlotTable(const SlotParamTable& table) noexcept {
    table_ = table;
    table_.masterOutputDb = kMasterOutputDbRange.Clamp(table.masterOutputDb);
    std::ranges::for_each(table_.slots, ValidateSlotParams);
}

void VoiceBank::InstallSample(int slot, const FloatSampleBuffer& sample) noexcept {
    // The voices go first, since they may still be reading the sample that is being replaced.
    voices_[slot].StopAll();
    padHeldNotes_[slot].reset();
    samples_[slot] = sample.samples.empty() ? nullptr : &sample;
    SlotParamRecord& record = table_.slots[slot];
    record.sample_start_smpl = 0;
    // An empty sample gives 0 for both start and end, which HasPlayableRange rejects.
    record.sample_end_smpl = record.sample_length_smpl = sample.Frames();
}

void VoiceBank::SetLiveModulation(int channel, ControlTarget target, int value) noexcept {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Key mode ignores the slot's channel, so a controller on any channel reaches all slots.
        if (InKeyMode() || ChannelOf(slot) == channel) {
            modulation_[slot].Set(target, value);
        }
    }
}

void VoiceBank::ClearMaskedLanes(const LaneMasks& masks) noexcept {
    // In key mode a slot may have been modulated from any channel, so a lane survives if one
    // channel still drives it: masks 0b01 and 0b10 on two channels keep 0b11.
    const std::uint16_t anyChannel =
        std::accumulate(masks.begin(), masks.end(), std::uint16_t{0}, std::bit_or<std::uint16_t>());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        modulation_[slot].KeepOnly(InKeyMode() ? anyChannel : masks[ChannelOf(slot)]);
    }
}

void VoiceBank::NoteOn(int channel, int note, int velocity) noexcept {
    heldNotes_[channel][note] = true;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (SlotAnswersNote(slot, channel, note)) {
            // In key mode the voice is not tied to the channel that struck it.
            TriggerSlotNote(slot, note, velocity, InKeyMode() ? kAnyChannel : channel);
        }
    }
}

void VoiceBank::NoteOff(int channel, int note) noexcept {
    heldNotes_[channel][note] = false;
    if (pedalDown_[channel]) {
        // The voices are not told yet; SetPedal releases the note when the pedal comes up.
        sustainedNotes_[channel][note] = true;
    } else {
        ReleaseNote(channel, note);
    }
}

void VoiceBank::SetPedal(int channel, bool down) noexcept {
    pedalDown_[channel] = down;
    if (!down) {
        const NoteFlags sustained = std::exchange(sustainedNotes_[channel], {});
        // A key struck again under the pedal is still down and must sound on. With 60 and 64
        // sustained and 60 held again, only 64 is released.
        ForEachNote(sustained & ~heldNotes_[channel],
                    [&](int note) { ReleaseNote(channel, note); });
    }
}

void VoiceBank::LiftPedals() noexcept {
    for (int channel = 0; channel < kMidiChannelCount; ++channel) {
        SetPedal(channel, false);
    }
}

void VoiceBank::ReleaseChannelNotes(int channel) noexcept {
    // ForEachNote walks a copy of the flags, so NoteOff can clear the originals meanwhile.
    ForEachNote(heldNotes_[channel], [&](int note) { NoteOff(channel, note); });
}

void VoiceBank::SilenceChannel(int channel) noexcept {
    // The pedal state stays, so later note-offs on this channel are still sustained if it is down.
    heldNotes_[channel].reset();
    sustainedNotes_[channel].reset();
    for (SlotVoices& voices : voices_) {
        voices.Silence(channel);
    }
}

void VoiceBank::ResetPitchBends() noexcept {
    bends_ = {};
    lastBend_ = 0.0;
}

void VoiceBank::PlayPadNote(int slot, int note) noexcept {
    if (!SlotAnswersPad(slot)) {
        return;
    }
    // Held, it lights the slot as a held note does, also where there is nothing to play.
    padHeldNotes_[slot][note] = true;
    // A slot that the editor has cleared keeps its last sample here, but no range to play.
    if (HasPlayableRange(slot)) {
        TriggerSlotNote(slot, note, kPadVelocity, kPadChannel);
    }
}

void VoiceBank::ReleasePadNote(int slot, int note) noexcept {
    padHeldNotes_[slot][note] = false;
    // Released without asking SlotAnswersPad, so a slot muted while its pad is down still lets go
    // of the note.
    voices_[slot].Release(note, kAnyChannel);
}

void VoiceBank::Reset() noexcept {
    heldNotes_ = {};
    sustainedNotes_ = {};
    padHeldNotes_ = {};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        modulation_[slot].KeepOnly(0);
        voices_[slot].Reset();
    }
}

void VoiceBank::RenderVoices(const AudioBuses& buses, int frames, bool bypassOutputs) noexcept {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotParamRecord& record = table_.slots[slot];
        if (!voices_[slot].IsSounding()) {
            voices_[slot].Idle(record, sampleRate_, frames);
            continue;
        }
        const OutputBus output = bypassOutputs ? OutputBus::Master : record.output;
        // Without a channel of its own, a slot in key mode follows whichever wheel moved last.
        const double bend = InKeyMode() ? lastBend_ : bends_[ChannelOf(slot)];
        voices_[slot].Render(EffectiveSlotParams(slot), bend, sampleRate_,
                             buses.outputs[static_cast<int>(output)], frames);
    }
}

std::uint32_t VoiceBank::SlotActivityBits() const noexcept {
    std::uint32_t bits = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (IsHeld(slot) && SlotAnswersPad(slot)) {
            // Slots 0 and 2 held and not silenced give 0b101, which is 5.
            bits |= 1U << slot;
        }
    }
    return bits;
}

bool VoiceBank::SlotAnswersPad(int slot) const noexcept {
    const bool anySolo = std::ranges::any_of(table_.slots, &SlotParamRecord::solo);
    // One solo anywhere makes mute irrelevant: a slot that is both soloed and muted still answers,
    // and those without solo fall silent.
    return anySolo ? table_.slots[slot].solo : !table_.slots[slot].mute;
}

bool VoiceBank::SlotAnswersNote(int slot, int channel, int note) const noexcept {
    const SlotParamRecord& record = table_.slots[slot];
    const bool addressed = InKeyMode() ? record.key == note : ChannelOf(slot) == channel;
    return addressed && HasPlayableRange(slot) && SlotAnswersPad(slot);
}

bool VoiceBank::HasPlayableRange(int slot) const noexcept {
    const SlotParamRecord& record = table_.slots[slot];
    return record.sample_end_smpl > record.sample_start_smpl;
}

bool VoiceBank::IsHeld(int slot) const noexcept {
    // In key mode only the slot's own key counts, on whatever channel it is held; otherwise any
    // held note of the slot's channel does.
    const auto holdsKey = [key = table_.slots[slot].key](const NoteFlags& notes) {
        return notes[key];
    };
    return padHeldNotes_[slot].any() || (InKeyMode() ? std::ranges::any_of(heldNotes_, holdsKey)
                                                     : heldNotes_[ChannelOf(slot)].any());
}

double VoiceBank::NextRandom() noexcept {
    // Marsaglia's xorshift32.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // The state starts at 1 and these steps never turn a nonzero state into 0, where it would
    // stick. Dividing by 2^32 keeps the result below 1: the first call reaches 270369 and returns
    // about 0.000063.
    return randomState_ * 0x1p-32;
}

void VoiceBank::TriggerSlotNote(int slot, int note, int velocity, int voiceChannel) noexcept {
    // The range alone is not enough, because settings from InstallSlotTable can describe one while
    // the slot has no sample. The random state advances only when a voice is triggered.
    if (samples_[slot]) {
        voices_[slot].Trigger(*samples_[slot], EffectiveSlotParams(slot), sampleRate_,
                              {.note = note,
                               .velocity = velocity,
                               .channel = voiceChannel,
                               .setsPitch = !InKeyMode(),
                               .random = NextRandom()});
    }
}

void VoiceBank::ReleaseNote(int channel, int note) noexcept {
    // Offered to all slots, not just those now on the channel, since a slot's channel or key may
    // have changed after the note began.
    for (SlotVoices& voices : voices_) {
        voices.Release(note, channel);
    }
}

}  // namespace kuv
