/*
 * Copy-slot, scene and pattern modes share one tick counter, which drives both their blinking and
 * their time limit. Arming one therefore restarts the time for those already armed.
 */
#include "ui/editor/actions/one_shot_modes.h"

namespace kuv::vst3 {
namespace {

constexpr int kTicksPerBlinkHalf = 15;
constexpr int kTicksUntilGivingUp = 303;

}  // namespace

bool OneShotModes::BlinkDimmed() const {
    // Counts 0 to 14 are dimmed, 15 to 29 are not, and 30 is dimmed again.
    return copyBlinkCounter_ / kTicksPerBlinkHalf % 2 == 0;
}

void OneShotModes::ArmCopySlotMode(int source) {
    copySlotSource_ = source;
    copyBlinkCounter_ = 0;
    feedback_.Refresh(PanelId::Sampler);
}

void OneShotModes::CancelCopySlotMode() {
    if (copySlotSource_) {
        copySlotSource_.reset();
        feedback_.Refresh(PanelId::Sampler);
    }
}

void OneShotModes::SetSceneMode(PadMode mode) {
    SetPadMode(sceneMode_, mode);
}

void OneShotModes::SetPatternMode(PadMode mode) {
    SetPadMode(patternMode_, mode);
}

void OneShotModes::AdvanceBlink() {
    if (!copySlotSource_ && sceneMode_ == PadMode::None && patternMode_ == PadMode::None) {
        return;
    }
    // The modes survive tick 303 and end together on tick 304.
    if (++copyBlinkCounter_ > kTicksUntilGivingUp) {
        copySlotSource_.reset();
        sceneMode_ = patternMode_ = PadMode::None;
        copyBlinkCounter_ = 0;
    }
    feedback_.Refresh(PanelId::Sampler);
    feedback_.Refresh(PanelId::Sequencer);
}

void OneShotModes::SetPadMode(PadMode& member, PadMode mode) {
    member = mode;
    // Ending one mode must not prolong another, so None leaves the counter alone.
    if (mode != PadMode::None) {
        copyBlinkCounter_ = 0;
    }
    feedback_.Refresh(PanelId::Sequencer);
}

}  // namespace kuv::vst3
