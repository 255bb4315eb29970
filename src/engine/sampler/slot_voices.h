#pragma once

#include <array>
#include <cstdint>

#include "engine/limits.h"
#include "engine/sample_buffers.h"
#include "engine/sampler/audio_buses.h"
#include "engine/sampler/lfo.h"
#include "engine/sampler/voice.h"
#include "engine/slot_record.h"

namespace kuv {

/// In place of a MIDI channel: a note that every channel ends, and a pad's note, which none does.
inline constexpr int kAnyChannel = -1;
inline constexpr int kPadChannel = -2;

struct NoteTrigger {
    int note = 0;
    int velocity = 0;  ///< 1..127
    int channel = 0;
    /// False for a trigger key, which plays the slot at its own pitch and never glides.
    bool setsPitch = true;
    /// 0..1, for the random start.
    double random = 0.0;
};

/// The voices of one slot: which of them plays a note, and what they share. Audio thread.
/// Parameters are in their ranges, with their live modulation applied.
class SlotVoices {
public:
    /// The voice reads `sample` until it ends or is stopped.
    void Trigger(const FloatSampleBuffer& sample, const SlotParamRecord& params, double sampleRate,
                 const NoteTrigger& trigger) noexcept;
    /// With `kAnyChannel`, whatever has started the note.
    void Release(int note, int channel) noexcept;
    /// Cuts the voices of a MIDI channel.
    void Silence(int channel) noexcept;
    void StopAll() noexcept;
    /// Also starts the spread and the free LFO afresh.
    void Reset() noexcept;

    [[nodiscard]] bool IsSounding() const noexcept;
    /// Adds the voices into the bus; without one they play on unheard. `bend` is -1..1.
    void Render(SlotParamRecord params, double bend, double sampleRate, const StereoBus& bus,
                int frames) noexcept;
    /// In place of `Render` while nothing sounds: the free LFO runs on.
    void Idle(const SlotParamRecord& params, double sampleRate, int frames) noexcept;

private:
    /// In the order in which voices are given to new notes.
    enum class Allocation { Free, Released, Held };

    struct Entry {
        Allocation allocation = Allocation::Free;
        int note = 0;
        int channel = 0;
        /// A later note has a higher one. 0 while free.
        std::uint64_t stamp = 0;

        [[nodiscard]] bool Answers(int midiChannel) const noexcept {
            return channel == kAnyChannel || channel == midiChannel;
        }
    };

    /// The first free voice, else the oldest released one, else the oldest of all.
    [[nodiscard]] int PickVoice() const noexcept;
    /// Successive notes sit on alternate sides.
    [[nodiscard]] int NextSpreadOffset(int spread) noexcept;
    void Stop(int voice) noexcept;
    void RenderChunk(const LfoChunk* freeLfo, const StereoBus& bus, int frames) noexcept;

    std::array<Voice, kVoicesPerSlot> voices_;
    std::array<Entry, kVoicesPerSlot> entries_;
    std::uint64_t lastStamp_ = 0;
    bool spreadFlipped_ = false;
    Lfo freeLfo_;
};

}  // namespace kuv
