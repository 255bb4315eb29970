/*
 * Draws a mark over each target and turns left presses on targets into callbacks, one for a press
 * and another for a double click. Targets and assignments arrive separately and are joined by the
 * target number, which indexes the assignments. A controller of 0 stands for unassigned.
 */
#include "ui/dialogs/midi_learn_overlay.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ui/controls/colors.h"
#include "ui/controls/drawing.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

constexpr CColor kMarkColor = Rgb(0x59A7E8);
constexpr double kMarkRadius = 4;

void DrawBadge(CDrawContext& context, const CPoint& center, std::uint32_t controller) {
    const std::string number = std::to_string(controller);
    // The font has to be set before TextWidth measures the number, as the badge's width follows
    // from it.
    SetTextStyle(context, MakeSegoeUiBoldFont(9), Rgb(0xFFFFFF));
    const CRect badge = CenteredRect(center, TextWidth(context, number) + 6, 14);
    DrawFramedRect(context, badge, 2.4, kMarkColor, Rgb(0xFFFFFF, 0xBF));
    DrawPlainText(context, number, badge, kCenterText);
}

void DrawMark(CDrawContext& context, const CRect& rect, std::uint32_t controller, bool learning) {
    if (controller != 0) {
        FillRoundedRect(context, rect, kMarkRadius, WithAlpha(kMarkColor, 102));
    }
    // The outline is drawn for unassigned targets too, opaque and twice as thick while learning;
    // the fill and the badge are kept for assigned ones.
    StrokeRoundedRect(context, rect, kMarkRadius, WithAlpha(kMarkColor, learning ? 255 : 128),
                      learning ? 2 : 1);
    if (controller != 0) {
        DrawBadge(context, rect.getCenter(), controller);
    }
}

}  // namespace

void MidiLearnOverlay::Open() {
    if (!IsOpen()) {
        Reveal();
    }
}

void MidiLearnOverlay::SetTargets(std::vector<MidiLearnTarget> targets) {
    targets_ = std::move(targets);
    invalid();
}

void MidiLearnOverlay::SetAssignments(std::vector<std::uint32_t> assignments) {
    SetAndRedraw(*this, assignments_, std::move(assignments));
}

CMouseEventResult MidiLearnOverlay::onMouseDown(CPoint& where, const CButtonState& buttons) {
    if (!IsOpen()) {
        return kMouseEventNotHandled;
    }
    if (!buttons.isLeftButton()) {
        return kMouseEventHandled;
    }
    // Where targets overlap, the first in the list wins.
    const auto hit = std::ranges::find_if(
        targets_, [&](const MidiLearnTarget& target) { return target.rect.pointInside(where); });
    if (hit != targets_.end()) {
        // The first press of a double click arrives as a plain one, so `onTargetClicked` is
        // reported before `onClearClicked`.
        Report(buttons.isDoubleClick() ? onClearClicked : onTargetClicked, hit->target);
    }
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void MidiLearnOverlay::DrawDialog(CDrawContext& context) const {
    for (const auto& [target, rect] : targets_) {
        DrawMark(context, rect, ControllerOf(target), target == learnTarget_);
    }
}

std::uint32_t MidiLearnOverlay::ControllerOf(int target) const {
    // Covers targets that have no entry: with three assignments, target 5 or -1 gives 0, the same
    // as unassigned.
    return target >= 0 && target < std::ssize(assignments_) ? assignments_[target] : 0;
}

}  // namespace kuv::vst3::winui
