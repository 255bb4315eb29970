/*
 * Turns MIDI events and host automation into voice calls and slot parameter changes on the audio
 * thread. A controller first does its fixed job, is then reported for learning, and last sets
 * whatever targets have learned it. Automation and learned controllers meet in ChangeSlotParam,
 * which tells the editor and the stored document. Both also leave a record with frame and change
 * number, from which ApplySlotParamBlock restores recent values over a new block.
 */
#include <algorithm>

#include "engine/sampler/sampler_core.h"
#include "engine/sampler/voice_bank.h"

namespace kuv {
namespace {

constexpr int kPedalDownValue = 64;

/// The softest note stays a note.
int ToSevenBits(std::uint16_t velocity) {
    // Adding half the divisor rounds to the nearest step. The lowest velocities would still round
    // to 0, hence the floor of 1.
    const int rounded = (velocity * kMaxMidiValue + kMaxWideVelocity / 2) / kMaxWideVelocity;
    return std::max(1, rounded);
}

/// -1 to just under 1.
double ToBend(std::uint32_t pitchBend) {
    // A double, so that a bend below the centre gives a negative difference where unsigned
    // arithmetic would wrap: 0 becomes -1, the centre 0.
    constexpr double kCentre = kPitchBendCentre;
    return (pitchBend - kCentre) / kCentre;
}

// In the table 0 means nothing learned, so without the first test controller 0 would match every
// target that has no controller.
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
        // A note-on with velocity 0 is a release in MIDI and lands here, as does any status not
        // tested above.
        bank_->NoteOff(event.channel, event.note);
    }
}

void SamplerCore::SetHostValue(int slot, SlotTarget target, std::int32_t value) noexcept {
    const std::uint64_t noted = ChangeSlotParam(slot, target, value);
    // Kept even when the setting did not change, since a parameter block that arrives soon after
    // may hold an older value.
    hostValues_[slot][ToIndex(target)] = HostValue{frameCounter_, value, NotedOrLatest(noted)};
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
    // The pedal and the channel-wide commands come through here too, so they can be learned like
    // other controllers.
    ReportController(event.channel, event.controller);
    if (fromHost) {
        RequestLearnedScene(event.controller, event.controllerValue);
    }
    ApplyLearnedCc(event.channel, event.controller, event.controllerValue);
}

void SamplerCore::ReportController(int channel, int controller) noexcept {
    constexpr std::uint32_t kCounterMask = 0x7FFF;
    // The count makes a repeated controller show as a new word. Count 1, channel 2, controller 7
    // gives 65536 + 512 + 7 = 66055.
    const std::uint32_t counter = ((lastController_ >> 16) + 1) & kCounterMask;
    lastController_ = counter << 16 | channel << 8 | controller;
}

void SamplerCore::RequestLearnedScene(int controller, int value) noexcept {
    for (int scene = 0; scene < kSceneCount; ++scene) {
        const SlotTarget target = SceneTarget(scene);
        // A value that scales to 0 asks for nothing. If several scenes share a controller, the
        // lowest one wins.
        if (HasLearned(learnTable_, target, controller) && ScaleLearnedValue(target, value) != 0) {
            sceneCommands_.Push(scene);
            return;
        }
    }
}

void SamplerCore::ApplyLearnedCc(int channel, int controller, int value) noexcept {
    for (const SlotTarget target : kSlotTargets) {
        if (HasLearned(learnTable_, target, controller)) {
            LearnedValue learned{frameCounter_, channel, value};
            learned.noted = NotedOrLatest(ApplyLearnedValue(target, learned));
            learnedValues_[ToIndex(target)] = learned;
        }
    }
}

std::uint64_t SamplerCore::ApplyLearnedValue(SlotTarget target,
                                             const LearnedValue& learned) noexcept {
    std::uint64_t latest = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (bank_->ChannelOf(slot) == learned.channel) {
            // Slots that stay as they are return 0, so the maximum keeps the latest real change:
            // 41, 0, 42 gives 42.
            latest = std::max(
                latest,
                ChangeSlotParam(slot, target, ScaleLearnedValue(target, learned.controllerValue)));
        }
    }
    return latest;
}

void SamplerCore::ApplySlotParamBlock(const SlotParamBlock& block) noexcept {
    // The whole table is replaced first; setting the recent values earlier would let the block
    // overwrite them.
    bank_->InstallSlotTable(DecodeSlotParamBlock(block));
    // A value set again is noted again, as the stored document then takes it up anew.
    const auto noteAgain = [](auto& value, std::uint64_t noted) {
        // When the block already holds the value, the new number is 0 and the old one has to stay.
        value->noted = std::max(value->noted, noted);
    };
    for (const SlotTarget target : kSlotTargets) {
        auto& learned = learnedValues_[ToIndex(target)];
        if (learned && IsRecent(learned->frame)) {
            noteAgain(learned, ApplyLearnedValue(target, *learned));
        }
    }
    // Automation comes second, so that it wins over a learned controller.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const SlotTarget target : kSlotTargets) {
            auto& automated = hostValues_[slot][ToIndex(target)];
            if (automated && IsRecent(automated->frame)) {
                noteAgain(automated, ChangeSlotParam(slot, target, automated->value));
            }
        }
    }
}

std::uint64_t SamplerCore::ChangeSlotParam(int slot, SlotTarget target,
                                           std::int32_t value) noexcept {
    if (!bank_->SetParam(slot, target, value)) {
        return 0;
    }
    const ParamChange change{slot, target, value};
    // The second argument gives each pair of slot and target its own index.
    paramChanges_.Push(PackParamChange(change), slot * kSlotTargetCount + ToIndex(target));
    return settingChanges_.NoteSlotParam(change);
}

std::uint64_t SamplerCore::NotedOrLatest(std::uint64_t noted) const noexcept {
    return noted != 0 ? noted : settingChanges_.Latest();
}

bool SamplerCore::IsRecent(std::uint64_t frame) const noexcept {
    // The counter only grows, so the unsigned difference cannot wrap. At 48000 Hz, values up to
    // 96000 frames old count as recent.
    return static_cast<double>(frameCounter_ - frame) <= kRecentSeconds * sampleRate_;
}

}  // namespace kuv
