/*
 * Turns drags, wheel turns and double clicks on a level bar into requested levels, and draws the
 * level shown. BeginDrag records the start that DragTo and Release work from, so it has to come
 * first. Requests are clamped, and dropped when they equal `previewLevel`, which the owner sets.
 */
#include "ui/dialogs/level_bar.h"

#include <algorithm>
#include <cmath>

#include "document/text.h"
#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/controls/wheel.h"
#include "ui/dialogs/sheet_style.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kReach = 6;
constexpr double kRadius = 2;
constexpr double kMinFillWidth = 2;

}  // namespace

std::string FormatLevelDb(int level) {
    // Zero has no finite logarithm. Level 71 gives 20 * log10(0.71), about -2.98, shown as -3.0
    // dB.
    if (level < 1) {
        return "-inf dB";
    }
    const double gain = std::min(static_cast<double>(level) / LevelBar::kMaxLevel, 1.0);
    return FormatFixed(20 * std::log10(gain), 1) + " dB";
}

bool LevelBar::Reaches(const CRect& bar, const CPoint& where) {
    return InsetRect(bar, -kReach).pointInside(where);
}

void LevelBar::Draw(CDrawContext& context, const CRect& bar) const {
    FillRoundedRect(context, bar, kRadius, kSheetWell);
    if (previewLevel > 0) {
        // The minimum keeps low levels visible: on a bar 78 wide, level 1 would fill 0.78 and is
        // widened to 2.
        const double width = bar.getWidth() * std::min(previewLevel, kMaxLevel) / kMaxLevel;
        FillRoundedRect(context, CRect(bar).setWidth(std::max(width, kMinFillWidth)), kRadius,
                        DialogColors::accent);
    }
    StrokeRoundedRect(context, bar, kRadius, WithAlpha(kSheetOutline, 0x59), 1);
    DrawLabelText(context, FormatLevelDb(previewLevel), bar, MakeSegoeUiSemiboldFont(8.6),
                  Rgb(0x333436), 0.2);
}

void LevelBar::BeginDrag(const CPoint& where) {
    dragStart_ = where;
    dragStartLevel_ = previewLevel;
    dragMoved_ = false;
}

std::optional<int> LevelBar::DragTo(const CPoint& where) {
    const CPoint distance = where - dragStart_;
    // Measured from the press and added to the level at that time, so steps do not pile up between
    // calls: 30 to the right is +20, 12 up is +5.
    const auto steps = static_cast<int>(std::lround(distance.x * 2 / 3 - distance.y * 5 / 12));
    // Movement that rounds to no step leaves `dragMoved_` alone, so a slightly shaky press still
    // counts as a click.
    if (steps == 0) {
        return std::nullopt;
    }
    dragMoved_ = true;
    return Request(dragStartLevel_ + steps);
}

std::optional<int> LevelBar::Release(DoubleClickTimer& doubleClick) const {
    // The timer is asked only after an unmoved press, so a drag neither starts nor completes a
    // pair.
    return !dragMoved_ && doubleClick.IsDoubleClick() ? Request(kDefaultLevel) : std::nullopt;
}

std::optional<int> LevelBar::TurnWheel(const MouseWheelEvent& event) {
    const int steps = WheelSteps(event, kMaxLevel, wheelCarry_);
    return steps == 0 ? std::nullopt : Request(previewLevel + steps);
}

std::optional<int> LevelBar::Request(int level) const {
    const int clamped = std::clamp(level, 0, kMaxLevel);
    return clamped == previewLevel ? std::nullopt : std::optional(clamped);
}

}  // namespace kuv::vst3::winui
