#include <algorithm>

#include "engine/sampler/sampler_core.h"
#include "engine/sampler/voice_bank.h"

namespace kuv {
namespace {

constexpr int kPedalDownValue = 64;

/// The softest note stays a note.
int ToSevenBits(std::uint16_t velocity) {
    const int rounded = (velocity * kMaxMidiValue + kMaxWideVelocity / 2) / kMaxWideVelocity;
    return std::max(1, rounded);
}

/// -1 to just under 1.
double ToBend(std::uint32_t pitchBend) {
    constexpr double kCentre = kPitchBendCentre;
    return (pitchBend - kCentre) / kCentre;
}

bool HasLearned(const LearnTable& table, SlotTarget target, int controller) {
    return controller != 0 && table[ToIndex(target)] == static_cast<std::uint32_t>(controller);
}

}  // namespace

void SamplerCore::HandleMidiEvent(const MidiEventRecord& event, bool fromHost) noexcept {
    using Status = MidiEventRecord::Status;
    if (event.status == Status::Controller) {
        HandleController(event, fromHost);
    } else if (event.status == Status::PitchBend) {
        bank_->SetPitchBend(event.channel, ToBend(event.pitchBend));
    } else if (event.status == Status::NoteOn && event.velocity != 0) {
        bank_->NoteOn(event.channel, event.note, ToSevenBits(event.velocity));
    } else {
        bank_->NoteOff(event.channel, event.note);
    }
}

void SamplerCore::SetHostValue(int slot, SlotTarget target, std::int32_t value) noexcept {
    hostValues_[slot][ToIndex(target)] = {frameCounter_, value};
    ChangeSlotParam(slot, target, value);
}

void SamplerCore::SetLiveModulation(int channel, ControlTarget target, int value) noexcept {
    bank_->SetLiveModulation(channel, target, value);
}

void SamplerCore::LiftPedals() noexcept {
    bank_->LiftPedals();
}

void SamplerCore::HandleController(const MidiEventRecord& event, bool fromHost) noexcept {
    if (event.controller == kSustainController) {
        bank_->SetPedal(event.channel, event.controllerValue >= kPedalDownValue);
    } else if (event.controller == kAllNotesOffController) {
        bank_->ReleaseChannelNotes(event.channel);
    } else if (event.controller == kAllSoundOffController) {
        bank_->SilenceChannel(event.channel);
    }
    ReportController(event.channel, event.controller);
    if (fromHost) {
        RequestLearnedScene(event.controller, event.controllerValue);
    }
    ApplyLearnedCc(event.channel, event.controller, event.controllerValue);
}

void SamplerCore::ReportController(int channel, int controller) noexcept {
    constexpr std::uint32_t kCounterMask = 0x7FFF;
    const std::uint32_t counter = ((lastController_ >> 16) + 1) & kCounterMask;
    lastController_ = counter << 16 | channel << 8 | controller;
}

void SamplerCore::RequestLearnedScene(int controller, int value) noexcept {
    for (int scene = 0; scene < kSceneCount; ++scene) {
        const SlotTarget target = SceneTarget(scene);
        if (HasLearned(learnTable_, target, controller) && ScaleLearnedValue(target, value) != 0) {
            sceneCommands_.Push(scene);
            return;
        }
    }
}

void SamplerCore::ApplyLearnedCc(int channel, int controller, int value) noexcept {
    const LearnedValue learned{frameCounter_, channel, value};
    for (const SlotTarget target : kSlotTargets) {
        if (HasLearned(learnTable_, target, controller)) {
            learnedValues_[ToIndex(target)] = learned;
            ApplyLearnedValue(target, learned);
        }
    }
}

void SamplerCore::ApplyLearnedValue(SlotTarget target, const LearnedValue& learned) noexcept {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (bank_->ChannelOf(slot) == learned.channel) {
            ChangeSlotParam(slot, target, ScaleLearnedValue(target, learned.controllerValue));
        }
    }
}

void SamplerCore::ApplySlotParamBlock(const SlotParamBlock& block) noexcept {
    bank_->InstallSlotTable(DecodeSlotParamBlock(block));
    for (const SlotTarget target : kSlotTargets) {
        const auto& learned = learnedValues_[ToIndex(target)];
        if (learned && IsRecent(learned->frame)) {
            ApplyLearnedValue(target, *learned);
        }
    }
    // Automation comes second, so that it wins over a learned controller.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const SlotTarget target : kSlotTargets) {
            const auto& automated = hostValues_[slot][ToIndex(target)];
            if (automated && IsRecent(automated->frame)) {
                ChangeSlotParam(slot, target, automated->value);
            }
        }
    }
}

void SamplerCore::ChangeSlotParam(int slot, SlotTarget target, std::int32_t value) noexcept {
    if (bank_->SetParam(slot, target, value)) {
        const ParamChange change{slot, target, value};
        paramChanges_.Push(PackParamChange(change), slot * kSlotTargetCount + ToIndex(target));
        settingChanges_.NoteSlotParam(change);
    }
}

bool SamplerCore::IsRecent(std::uint64_t frame) const noexcept {
    return static_cast<double>(frameCounter_ - frame) <= kRecentSeconds * sampleRate_;
}

}  // namespace kuv
