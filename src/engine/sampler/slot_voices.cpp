/*
 * Assigns the notes of one slot to voices and renders those voices in chunks. An entry and a voice
 * with the same index belong together: `Trigger` fills the entry, `Release` and `Silence` find
 * voices by it, and `Stop` clears both. The free LFO belongs to the slot, so each block needs
 * either `Render` or `Idle` to keep its phase running.
 */
#include "engine/sampler/slot_voices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/sampler/value_curves.h"

namespace kuv {
namespace {

constexpr int kMonoVoice = 0;

/// The slot's own LFO does not fade in.
LfoSettings FreeLfoSettings(const SlotParamRecord& params, double sampleRate) {
    return {params.lfo_rate, params.lfo_depth, 0, params.lfo_target, sampleRate};
}

}  // namespace

void SlotVoices::Trigger(const FloatSampleBuffer& sample, const SlotParamRecord& params,
                         double sampleRate, const NoteTrigger& trigger) noexcept {
    const bool mono = params.voice_mode == VoiceMode::Mono;
    if (mono) {
        // The slot may have played polyphonically until now, so voices beyond the mono one can
        // still sound and are cut.
        for (int other = kMonoVoice + 1; other < kVoicesPerSlot; ++other) {
            Stop(other);
        }
    }
    const int index = mono ? kMonoVoice : PickVoice();
    Voice& voice = voices_[index];
    const int note = trigger.setsPitch ? trigger.note : params.root_key;
    // At equal pitch, a 24000 Hz sample on a 48000 Hz output advances by half a frame per output
    // frame.
    const double ratio = PitchRatio(params, note) * sample.sampleRate / sampleRate;

    // The tail of a released note does not count as legato, so the next note starts afresh.
    const bool legato = mono && entries_[index].allocation == Allocation::Held && voice.IsActive();
    if (legato && trigger.setsPitch && params.portamento_time > 0) {
        // Only the pitch moves on: the new velocity and random value go unused, and the spread
        // does not change sides.
        voice.GlideTo(ratio, GlideDecay(params.portamento_time, sampleRate));
    } else {
        voice.Start(sample, params, sampleRate,
                    {.ratio = ratio,
                     .velocity = trigger.velocity,
                     .spreadOffset = NextSpreadOffset(params.output_spread),
                     .random = trigger.random});
    }
    // The key that was struck is stored, even where the root key set the pitch, because `Release`
    // looks for that key. Stamps begin at 1, which leaves 0 to free entries.
    entries_[index] = {Allocation::Held, trigger.note, trigger.channel, ++lastStamp_};
}

void SlotVoices::Release(int note, int channel) noexcept {
    for (int index = 0; index < kVoicesPerSlot; ++index) {
        Entry& entry = entries_[index];
        // One release ends every voice that holds this note. On channel 3 it passes over a pad's
        // note, whose channel is -2, but ends one started with `kAnyChannel`.
        if (entry.allocation == Allocation::Held && entry.note == note &&
            (channel == kAnyChannel || entry.Answers(channel))) {
            entry.allocation = Allocation::Released;
            voices_[index].Release();
        }
    }
}

void SlotVoices::Silence(int channel) noexcept {
    for (int index = 0; index < kVoicesPerSlot; ++index) {
        // Released voices keep their channel in the entry, so their tails are cut too.
        if (entries_[index].Answers(channel)) {
            Stop(index);
        }
    }
}

void SlotVoices::StopAll() noexcept {
    for (int index = 0; index < kVoicesPerSlot; ++index) {
        Stop(index);
    }
}

void SlotVoices::Reset() noexcept {
    StopAll();
    spreadFlipped_ = false;
    freeLfo_.Restart();
}

bool SlotVoices::IsSounding() const noexcept {
    return std::ranges::any_of(voices_, &Voice::IsActive);
}

void SlotVoices::Render(SlotParamRecord params, double bend, double sampleRate,
                        const StereoBus& bus, int frames) noexcept {
    const bool sharesLfo = params.lfo_phase_mode == LfoPhaseMode::Free;
    if (sharesLfo) {
        freeLfo_.Configure(FreeLfoSettings(params, sampleRate));
        // `params` is a copy, so the offset stays within this call. It has to be added before
        // `VoiceStartPoints` turns the loop point into frames.
        params.sample_loop_pm = kPerMilleRange.Clamp(params.sample_loop_pm + freeLfo_.LoopOffset());
    }
    const StartPoints points = VoiceStartPoints(params);
    const double bendRatio = BendRatio(bend);
    for (Voice& voice : voices_) {
        if (voice.IsActive()) {
            voice.Follow(params, points, bendRatio, sampleRate);
        }
    }

    for (int start = 0; start < frames; start += kChunkFrames) {
        // The last chunk takes what is left: with chunks of 64, 150 frames are split into 64, 64
        // and 22.
        const int chunkFrames = std::min(kChunkFrames, frames - start);
        LfoChunk lfo;
        if (sharesLfo) {
            freeLfo_.Render(lfo, chunkFrames);
        }
        // An LFO aimed at the loop has already moved `sample_loop_pm` above, so the voices are
        // given no chunk of it.
        const bool replacesVoiceLfos = sharesLfo && params.lfo_target != LfoTarget::Loop;
        RenderChunk(replacesVoiceLfos ? &lfo : nullptr, bus.From(start), chunkFrames);
    }
}

void SlotVoices::Idle(const SlotParamRecord& params, double sampleRate, int frames) noexcept {
    if (params.lfo_phase_mode == LfoPhaseMode::Free) {
        freeLfo_.Configure(FreeLfoSettings(params, sampleRate));
        freeLfo_.Advance(frames);
    }
}

int SlotVoices::PickVoice() const noexcept {
    // Pairs compare by allocation first and stamp second: a voice released at stamp 7 is taken
    // before one held since stamp 1. Free entries all have stamp 0, so the first of them wins.
    const auto claim = [](const Entry& entry) { return std::pair(entry.allocation, entry.stamp); };
    return static_cast<int>(std::ranges::min_element(entries_, {}, claim) - entries_.begin());
}

int SlotVoices::NextSpreadOffset(int spread) noexcept {
    // The exchange yields the old flag, so a spread of 30 gives -30, 30, -30 after a reset.
    return std::exchange(spreadFlipped_, !spreadFlipped_) ? spread : -spread;
}

void SlotVoices::Stop(int voice) noexcept {
    voices_[voice].Stop();
    entries_[voice] = {};
}

void SlotVoices::RenderChunk(const LfoChunk* freeLfo, const StereoBus& bus, int frames) noexcept {
    std::array<int, kVoicesPerSlot> sounding;
    std::array<VoiceChunk, kVoicesPerSlot> chunks;
    std::array<FilterJob, kVoicesPerSlot> filterJobs;
    std::size_t count = 0;
    for (int index = 0; index < kVoicesPerSlot; ++index) {
        if (voices_[index].IsActive()) {
            // Jobs are packed without gaps, so `sounding` leads back to the voice: if only voice 1
            // is active, it is job 0 and `sounding[0]` is 1.
            filterJobs[count] = voices_[index].Read(chunks[count], freeLfo, frames);
            sounding[count++] = index;
        }
    }

    FilterUnit::Process({filterJobs.data(), count}, frames);

    for (std::size_t job = 0; job < count; ++job) {
        if (bus.Exists()) {
            voices_[sounding[job]].Mix(chunks[job], bus);
        }
        // Fewer frames than asked for mean that the voice has ended. It is stopped after the mix,
        // so that its last frames are heard, and also without a bus, so that unheard voices end as
        // well.
        if (chunks[job].frames < frames) {
            Stop(sounding[job]);
        }
    }
}

}  // namespace kuv
