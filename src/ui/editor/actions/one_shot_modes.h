#pragma once

#include <optional>

#include "ui/editor/model/editor_feedback.h"

namespace kuv::vst3 {

/// What the next press on a scene pad or on a pattern pad does in place of launching.
enum class PadMode { None, Copy, Swap };

/// The modes that wait for the user to pick a pad: copying a slot, and copying or swapping a scene
/// or a pattern. They blink in step and give up together, about ten seconds after the last of them
/// was armed. Every change refreshes the panel that shows it.
class OneShotModes {
public:
    explicit OneShotModes(EditorFeedback& feedback) : feedback_{feedback} {}

    /// The slot that the next slot pad receives a copy of; none outside copy-slot mode.
    [[nodiscard]] std::optional<int> CopySlotSource() const { return copySlotSource_; }
    [[nodiscard]] PadMode SceneMode() const { return sceneMode_; }
    [[nodiscard]] PadMode PatternMode() const { return patternMode_; }
    /// True in the half of the blink in which an armed mode's pads are dimmed.
    [[nodiscard]] bool BlinkDimmed() const;

    void ArmCopySlotMode(int source);
    void CancelCopySlotMode();
    void SetSceneMode(PadMode mode);
    void SetPatternMode(PadMode mode);

    /// Once per timer tick.
    void AdvanceBlink();

private:
    void SetPadMode(PadMode& member, PadMode mode);

    EditorFeedback& feedback_;
    std::optional<int> copySlotSource_;
    PadMode sceneMode_ = PadMode::None;
    PadMode patternMode_ = PadMode::None;
    int copyBlinkCounter_ = 0;
};

}  // namespace kuv::vst3
