#include "engine/sampler/sampler_core.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "engine/sampler/value_curves.h"
#include "engine/sampler/voice_bank.h"

namespace kuv {
namespace {

/// Null is silence, and so is what is not a finite number.
float ScaledFrame(const float* signal, int frame, float gain) {
    const float value = signal ? signal[frame] * gain : 0.0F;
    return std::isfinite(value) ? value : 0.0F;
}

/// Leaves the monitored input on the main bus and silence on the others.
void StartOutputs(const AudioBuses& buses, int frames, const RecordInput::Settings& input) {
    const bool monitoring = input.mode == RecordMode::Input && input.monitorLevel > 0.0F;
    const StereoBus& main = buses.Main();
    if (monitoring && main.Exists()) {
        for (int frame = 0; frame < frames; ++frame) {
            main.left[frame] = main.right[frame] =
                ScaledFrame(buses.input, frame, input.gain) * input.monitorLevel;
        }
    }
    for (const StereoBus& bus : std::span(buses.outputs).subspan(monitoring ? 1 : 0)) {
        bus.ForEachChannel([frames](float* channel) { std::fill_n(channel, frames, 0.0F); });
    }
}

void ApplyMasterGain(const StereoBus& bus, int frames, int decibels) {
    if (decibels == 0) {
        return;
    }
    bus.ForEachChannel([frames, gain = DecibelsToGain(decibels)](float* channel) {
        for (float& value : std::span(channel, frames)) {
            value *= gain;
        }
    });
}

}  // namespace

SamplerCore::SamplerCore(SettingChanges& changes)
    : settingChanges_{changes}, bank_(std::make_unique<VoiceBank>()) {}

SamplerCore::~SamplerCore() = default;

void SamplerCore::PrepareSampler(double sampleRate) noexcept {
    sampleRate_ = sampleRate;
    bank_->SetSampleRate(sampleRate > 0.0 ? sampleRate : kDefaultSampleRate);
    DropRequests();
    recordInput_.ResetMeter();
    paramChanges_.Discard();
    sceneCommands_.Clear();
    hostPlaying_ = hostWasPlaying_ = false;
}

void SamplerCore::DeactivateSampler() noexcept {
    audition_.Stop();
    bank_->Reset();
    bank_->LiftPedals();
    DropRequests();
    for (auto& mailbox : samples_) {
        mailbox.FreeRetired();
    }
    paramBlocks_.FreeRetired();
    learnTables_.FreeRetired();
}

void SamplerCore::DropRequests() noexcept {
    padTriggers_.Clear();
    recordRequests_.Clear();
    auditionRequests_.DropPending();
    auditionRequests_.FreeRetired();
    // A running take ends here and goes where any take goes; it does not go on after the next
    // activation, though the pad may still be held. The finished takes wait for the next editor
    // or save, however often the host deactivates the plug-in before one comes.
    StopRecording();
    lastActivity_ = 0;
    collectedActivity_ = 0;
}

void SamplerCore::TakeInChanges(const LaneMasks& laneMasks) noexcept {
    paramChanges_.Flush();
    if (std::exchange(hostWasPlaying_, hostPlaying_) && !hostPlaying_) {
        bank_->Reset();
    }
    if (const std::uint32_t resets = pitchBendResets_; resets != pitchBendResetsSeen_) {
        pitchBendResetsSeen_ = resets;
        bank_->ResetPitchBends();
    }
    bank_->ClearMaskedLanes(laneMasks);

    // Before the samples, each of which came before its song was sent in full.
    songTakenIn_ = songSent_.load(std::memory_order_acquire);
    // Taken first and applied last: a sample that was sent ahead of its parameters must not arrive
    // after them, because it resets the playable range.
    const SlotParamBlock* block = paramBlocks_.Take();
    // Before the block, which may be the restored song's that the forgotten values must not
    // outlast.
    ServeForgetRequests();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const FloatSampleBuffer* sample = samples_[slot].Take()) {
            InstallSample(slot, *sample);
        }
    }
    if (block) {
        ApplySlotParamBlock(*block);
    }
    if (const LearnTable* table = learnTables_.Take()) {
        learnTable_ = *table;
        learnedValues_ = {};
    }
}

void SamplerCore::ServeForgetRequests() noexcept {
    // Two restores may settle at one number, and each forgets what came before it.
    const std::uint64_t requests = forgetRequests_;
    if (requests == forgetRequestsServed_) {
        return;
    }
    forgetRequestsServed_ = requests;
    const std::uint64_t upTo = forgetUpTo_;
    const auto forget = [upTo](auto& value) {
        if (value && value->noted <= upTo) {
            value.reset();
        }
    };
    std::ranges::for_each(learnedValues_, forget);
    for (auto& slotValues : hostValues_) {
        std::ranges::for_each(slotValues, forget);
    }
}

void SamplerCore::RenderSamplerBlock(const AudioBuses& buses, int frames) noexcept {
    frameCounter_ += frames;
    const RecordInput::Settings input = recordInput_.Load();
    PlayPads();
    ServeAuditionRequest();
    ServeRecordRequests(input.mode);

    if (input.mode == RecordMode::Input) {
        Listen(buses.input, input.gain, frames);
    }
    StartOutputs(buses, frames, input);
    bank_->RenderVoices(buses, frames, bypassOutputs_);
    audition_.Render(buses.Main(), frames, bank_->SampleRate(), previewLevel_);
    ApplyMasterGain(buses.Main(), frames, bank_->Table().masterOutputDb);
    if (input.mode == RecordMode::Resample) {
        Listen(buses.Main().left, input.gain, frames);
    } else if (input.mode == RecordMode::Off) {
        recordInput_.ResetMeter();
    }
    ReportActivity();
}

void SamplerCore::InstallSample(int slot, const FloatSampleBuffer& sample) noexcept {
    audition_.StopOnSlot(slot);
    bank_->InstallSample(slot, sample);
}

void SamplerCore::PlayPads() noexcept {
    while (const auto pad = padTriggers_.Pop()) {
        if (pad->on) {
            bank_->PlayPadNote(pad->slot, pad->note);
        } else {
            bank_->ReleasePadNote(pad->slot, pad->note);
        }
    }
}

void SamplerCore::ServeAuditionRequest() noexcept {
    const auto* request = auditionRequests_.Take();
    if (!request) {
        return;
    }
    if (const std::optional<AuditionRequest>& start = *request) {
        audition_.Start(*start, bank_->SampleOf(start->slot));
    } else {
        audition_.Stop();
    }
}

void SamplerCore::ServeRecordRequests(RecordMode mode) noexcept {
    while (const auto request = recordRequests_.Pop()) {
        if (request->start && mode != RecordMode::Off) {
            StopRecording();
            recorder_.Start(request->slot, sampleRate_, songTakenIn_);
        } else if (!request->start && recorder_.Slot() == request->slot) {
            StopRecording();
        }
    }
}

void SamplerCore::Listen(const float* signal, float gain, int frames) noexcept {
    float peak = 0.0F;
    if (recorder_.Slot() || (signal && gain > 0.0F)) {
        for (int frame = 0; frame < frames; ++frame) {
            const float value = ScaledFrame(signal, frame, gain);
            peak = std::max(peak, std::abs(value));
            recorder_.Capture(value);
        }
    }
    recordInput_.UpdateMeter(peak);
    if (recorder_.IsFull()) {
        StopRecording();
    }
}

void SamplerCore::StopRecording() noexcept {
    try {
        if (auto take = recorder_.CopyTake()) {
            // Once another song has begun, its sample for the slot arrives after this one would.
            take->inSlot = take->song == songTakenIn_ && songBegun_ == songTakenIn_;
            if (take->inSlot) {
                const int slot = take->slot;
                InstallSample(
                    slot, samples_[slot].Adopt({Int16ToFloat(take->samples), kRecordingRateHz}));
            }
            takes_.Publish(std::move(take));
        }
    } catch (const std::bad_alloc&) {
        // Without memory the take is lost, and the slot keeps the sample that it had.
    }
    recorder_.Stop();
}

void SamplerCore::ReportActivity() noexcept {
    const std::uint32_t bits = bank_->SlotActivityBits();
    lastActivity_.store(bits, std::memory_order_relaxed);
    if (bits != 0) {
        collectedActivity_ |= bits;
    }
}

}  // namespace kuv
