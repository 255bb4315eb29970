#pragma once

#include <array>
#include <cstdint>

#include "engine/block_events.h"
#include "engine/channel_notes.h"
#include "engine/sampler/audio_buses.h"
#include "engine/sampler/live_modulation.h"
#include "engine/sampler/slot_voices.h"
#include "engine/slot_param_block.h"
#include "engine/slot_target.h"

namespace kuv {

/// The slots' settings and voices, and the keys, pedals and wheels that play them. Audio thread.
/// Slots are 0..5, channels 0..15 and notes 0..127.
class VoiceBank {
public:
    /// Above 0.
    void SetSampleRate(double sampleRate) noexcept { sampleRate_ = sampleRate; }
    [[nodiscard]] double SampleRate() const noexcept { return sampleRate_; }

    [[nodiscard]] const SlotParamTable& Table() const noexcept { return table_; }
    /// Brings every value into its range.
    void InstallSlotTable(const SlotParamTable& table) noexcept;
    /// `value` is in the target's range. True when the setting changed.
    bool SetParam(int slot, SlotTarget target, std::int32_t value) noexcept {
        return SetSlotParam(table_.slots[slot], target, value);
    }
    [[nodiscard]] int ChannelOf(int slot) const noexcept { return table_.slots[slot].channel - 1; }

    /// Cuts the slot's voices and makes the whole sample playable. The caller keeps it alive. An
    /// empty one leaves the slot without a sample.
    void InstallSample(int slot, const FloatSampleBuffer& sample) noexcept;
    /// Null while the slot has none.
    [[nodiscard]] const FloatSampleBuffer* SampleOf(int slot) const noexcept {
        return samples_[slot];
    }

    void SetLiveModulation(int channel, ControlTarget target, int value) noexcept;
    /// Ends the modulation that no control lane drives any longer.
    void ClearMaskedLanes(const LaneMasks& masks) noexcept;
    /// Any thread.
    [[nodiscard]] const LiveModulation& ModulationOf(int slot) const noexcept {
        return modulation_[slot];
    }

    /// `velocity` is 1..127.
    void NoteOn(int channel, int note, int velocity) noexcept;
    void NoteOff(int channel, int note) noexcept;
    void SetPedal(int channel, bool down) noexcept;
    void LiftPedals() noexcept;
    /// A note-off for every key that is down, so the pedal still sustains them.
    void ReleaseChannelNotes(int channel) noexcept;
    /// Cuts the channel's voices without a release.
    void SilenceChannel(int channel) noexcept;
    /// `bend` is -1..1.
    void SetPitchBend(int channel, double bend) noexcept { bends_[channel] = lastBend_ = bend; }
    void ResetPitchBends() noexcept;
    void PlayPadNote(int slot, int note) noexcept;
    void ReleasePadNote(int slot, int note) noexcept;

    /// Cuts every voice and forgets notes and modulation. The pedals and the wheels stay.
    void Reset() noexcept;

    /// Adds each slot into its bus or, with `bypassOutputs`, into the main one.
    void RenderVoices(const AudioBuses& buses, int frames, bool bypassOutputs) noexcept;

    /// Bit k: a key or a pad is down for slot k, and neither mute nor solo silences it.
    [[nodiscard]] std::uint32_t SlotActivityBits() const noexcept;

private:
    [[nodiscard]] bool InKeyMode() const noexcept { return table_.mode == MappingMode::Key; }
    [[nodiscard]] bool SlotAnswersPad(int slot) const noexcept;
    [[nodiscard]] bool SlotAnswersNote(int slot, int channel, int note) const noexcept;
    /// The slot's end lies after its start.
    [[nodiscard]] bool HasPlayableRange(int slot) const noexcept;
    [[nodiscard]] bool IsHeld(int slot) const noexcept;
    [[nodiscard]] SlotParamRecord EffectiveSlotParams(int slot) const noexcept {
        return modulation_[slot].AppliedTo(table_.slots[slot]);
    }
    /// 0..1, the end excluded.
    [[nodiscard]] double NextRandom() noexcept;
    void TriggerSlotNote(int slot, int note, int velocity, int voiceChannel) noexcept;
    void ReleaseNote(int channel, int note) noexcept;

    SlotParamTable table_ = InitialSlotTable();
    std::array<const FloatSampleBuffer*, kSlotCount> samples_{};
    std::array<LiveModulation, kSlotCount> modulation_;
    std::array<SlotVoices, kSlotCount> voices_;

    ChannelNotes heldNotes_;
    /// Released while the pedal was down.
    ChannelNotes sustainedNotes_;
    std::array<bool, kMidiChannelCount> pedalDown_{};
    std::array<NoteFlags, kSlotCount> padHeldNotes_;
    std::array<double, kMidiChannelCount> bends_{};
    /// Of any channel.
    double lastBend_ = 0.0;

    double sampleRate_ = kDefaultSampleRate;
    std::uint32_t randomState_ = 1;
};

}  // namespace kuv
