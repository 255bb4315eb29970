#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/controls/redraw.h"
#include "ui/dialogs/dialog_view.h"

namespace kuv::vst3::winui {

/// A control that can be bound to a MIDI controller.
struct MidiLearnTarget {
    int target = 0;  ///< The control's `SlotTarget` number.
    CRect rect;      ///< The area that its mark covers.
};

/// Lies over a panel in MIDI learn mode and marks the controls that can be bound. It swallows
/// every press and never closes itself.
class MidiLearnOverlay final : public DialogView {
public:
    static constexpr int kNoTarget = -1;

    explicit MidiLearnOverlay(const CRect& size) : DialogView(size) {}

    /// A single press on a target; the argument is its number.
    std::function<void(int)> onTargetClicked;
    /// A double press on a target.
    std::function<void(int)> onClearClicked;

    void Open();
    /// Where targets overlap, the earlier one takes the press.
    void SetTargets(std::vector<MidiLearnTarget> targets);
    /// The controller bound to each target number; 0, or no entry, means none.
    void SetAssignments(std::vector<std::uint32_t> assignments);
    /// The target picked for learning, or `kNoTarget`.
    void SetLearnTarget(int target) { SetAndRedraw(*this, learnTarget_, target); }

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

    CLASS_METHODS(MidiLearnOverlay, CView)

private:
    void DrawDialog(CDrawContext& context) const override;
    [[nodiscard]] std::uint32_t ControllerOf(int target) const;

    std::vector<MidiLearnTarget> targets_;
    std::vector<std::uint32_t> assignments_;
    int learnTarget_ = kNoTarget;
};

}  // namespace kuv::vst3::winui
