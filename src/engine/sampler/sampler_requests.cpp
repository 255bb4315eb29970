/*
 * Takes requests from callers and passes them on: settings, samples and auditions are published,
 * while pad and record events are pushed into queues. Each request that names a slot has it
 * checked before it serves as an index or is passed on.
 */
#include <algorithm>

#include "engine/sampler/sampler_core.h"
#include "engine/sampler/value_curves.h"
#include "engine/sampler/voice_bank.h"

namespace kuv {

void SamplerCore::LoadSample(int slot, std::span<const float> samples, double sampleRate) {
    if (IsSlot(slot) && !samples.empty() && sampleRate > 0.0) {
        samples_[slot].Publish({{samples.begin(), samples.end()}, sampleRate});
    }
}

void SamplerCore::ClearSample(int slot) {
    if (IsSlot(slot)) {
        samples_[slot].Publish({});
    }
}

void SamplerCore::SetSlotParams(const SlotParamBlock& block) {
    paramBlocks_.Publish(block);
}

void SamplerCore::SetMidiMappings(const LearnTable& controllers) {
    learnTables_.Publish(controllers);
}

void SamplerCore::StartAudition(const AuditionRequest& request) {
    if (IsSlot(request.slot)) {
        auditionRequests_.Publish(request);
    }
}

void SamplerCore::SetPreviewLevel(int level) noexcept {
    // Clamped first because `PercentToGain` has no limit of its own: 250 would become a gain of
    // 2.5.
    previewLevel_ = PercentToGain(kPercentRange.Clamp(level));
}

int SamplerCore::LiveModulationOf(int slot, int code) const noexcept {
    if (!IsSlot(slot) || !kControlTargetCodes.Contains(code)) {
        return 0;
    }
    return bank_->ModulationOf(slot).Get(static_cast<ControlTarget>(code));
}

bool SamplerCore::PushPadTrigger(int slot, int note, bool on) noexcept {
    // A note out of range is moved to the nearest valid one, 130 to 127, whereas a bad slot queues
    // nothing and returns false.
    return IsSlot(slot) && padTriggers_.Push({slot, std::clamp(note, 0, kMaxMidiValue), on});
}

bool SamplerCore::PushRecordRequest(int slot, bool start) noexcept {
    return IsSlot(slot) && recordRequests_.Push({slot, start});
}

}  // namespace kuv
