/*
 * Shows a popup with four bars, each setting a semitone offset by dragging. Opening stores the
 * cells, the colour and the panel's place, and hit testing, dragging and drawing all derive their
 * rectangles from that place. A press on a bar runs through BeginDrag into DragTo, and Reset
 * arrives by ReleaseButton; both end in ChangeCells, which stores, repaints and reports. The close
 * button takes the path through Dismiss, which reports the closing.
 */
#include "ui/dialogs/chord_memory_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/controls/dialog_colors.h"
#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/popup_style.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kPanelWidth = 285;
constexpr double kPanelHeight = 260;
constexpr double kMargin = 18;
constexpr double kCellGap = 10;
constexpr double kAnchorGap = 6;
constexpr double kViewMargin = 16;
constexpr int kMaxSemitones = 12;

/// The part of the bar between its centre line and the level of the offset.
CRect FilledPart(const CRect& bar, int semitones) {
    const double centerY = bar.getCenter().y;
    // Open takes any offsets, so the limit keeps the fill inside the bar. The number above the bar
    // is still drawn unlimited.
    const int shown = std::clamp(semitones, -kMaxSemitones, kMaxSemitones);
    // In a bar 168 high a semitone is 7 units, so +3 lies 21 above the centre line.
    const double levelY = centerY - shown * bar.getHeight() / (2 * kMaxSemitones);
    // A negative offset lies below the centre line and gives a top greater than the bottom;
    // normalize swaps them.
    return CRect(bar.left, levelY, bar.right, centerY).normalize();
}

}  // namespace

ChordMemoryPanel::ChordMemoryPanel(const CRect& size, double scale)
    : PanelDialog(size), scale_(PositiveScale(scale)), accentColour_(DialogColors::accent) {}

void ChordMemoryPanel::Open(const CRect& anchor, const ChordCells& cells, const CColor& color) {
    cells_ = cells;
    accentColour_ = color;
    const CRect room = InsetRect(getViewSize(), kViewMargin * scale_);
    const CPoint size(kPanelWidth * scale_, kPanelHeight * scale_);
    // The panel sits above the anchor with their left edges aligned, and is pushed back inside the
    // margins. At scale 1, in a view from 0 to 900, an anchor at 700 gives 884 - 285 = 599. If
    // there is too little room above, the panel moves down to the top margin and may cover the
    // anchor. In a view that is too small the left and top margins win.
    const CPoint origin(std::max(room.left, std::min(room.right - size.x, anchor.left)),
                        std::max(room.top, anchor.top - size.y - kAnchorGap * scale_));
    // Set before the panel is revealed, because Layout reads it.
    panelRect_ = CRect(origin, size);
    Reveal();
}

ChordMemoryLayout ChordMemoryPanel::Layout() const {
    ChordMemoryLayout layout{.panel = panelRect_,
                             .resetButton = RectIn(panelRect_, 114, 18, 158, 38, scale_),
                             .closeButton = PopupCloseButton(panelRect_, scale_)};
    // One extra gap is added so that each cell, the last one too, can be counted with a gap: (285
    // - 36 + 10) / 4 = 64.75. The cells are 54.75 wide and the last ends at 267, the right margin.
    constexpr double kCellPitch = (kPanelWidth - 2 * kMargin + kCellGap) / ChordCells{}.size();
    double left = kMargin;
    for (ChordMemoryLayout::Cell& cell : layout.cells) {
        const double right = left + kCellPitch - kCellGap;
        cell = {.valueText = RectIn(panelRect_, left, 52, right, 68, scale_),
                .bar = RectIn(panelRect_, left, 74, right, 242, scale_)};
        left += kCellPitch;
    }
    return layout;
}

ChordMemoryPanel::Hit ChordMemoryPanel::HitTest(const CPoint& where) const {
    const ChordMemoryLayout layout = Layout();
    // The bars have no entry here; BeginDrag looks for them itself.
    return FirstHit(where, {{ChordMemoryPart::Close, layout.closeButton},
                            {ChordMemoryPart::Reset, layout.resetButton}})
        .value_or(Hit{});
}

void ChordMemoryPanel::Dismiss() {
    Close();
    // Reported after Close, so the handler runs once the panel has been closed.
    Report(onClosed);
}

void ChordMemoryPanel::ReleaseButton(Hit hit) {
    if (hit.part == ChordMemoryPart::Reset) {
        // Empty braces set all the cells to 0. Unlike a drag, this is reported even if nothing
        // changes.
        ChangeCells({});
    } else {
        Dismiss();
    }
}

bool ChordMemoryPanel::BeginDrag(const CPoint& where, const CButtonState&) {
    const ChordMemoryLayout layout = Layout();
    for (std::size_t cell = 0; cell < layout.cells.size(); ++cell) {
        if (layout.cells[cell].bar.pointInside(where)) {
            dragCell_ = cell;
            // DragTo reads dragCell_, so that is set first. The call makes a press set the level
            // without any movement.
            DragTo(where);
            return true;
        }
    }
    return false;
}

void ChordMemoryPanel::DragTo(const CPoint& where) {
    // The drag stays with the bar it began on. Only the height of the pointer counts, even when it
    // is over another bar.
    const CRect bar = Layout().cells[dragCell_].bar;
    const double level = std::clamp(1 - (where.y - bar.top) / bar.getHeight(), 0.0, 1.0);
    ChordCells cells = cells_;
    // A pointer 42 below the top of a bar 168 high gives a level of 0.75 and so 18 - 12 = 6. Above
    // or below the bar the value stays at +12 or -12.
    cells[dragCell_] = static_cast<int>(std::lround(level * 2 * kMaxSemitones - kMaxSemitones));
    // Movement within the same semitone causes neither a repaint nor a report.
    if (cells != cells_) {
        ChangeCells(cells);
    }
}

void ChordMemoryPanel::ChangeCells(const ChordCells& cells) {
    cells_ = cells;
    invalid();
    Report(onChordChanged, cells);
}

void ChordMemoryPanel::DrawDialog(CDrawContext& context) const {
    const ChordMemoryLayout layout = Layout();
    DrawPopupFrame(context, getViewSize(), layout.panel, scale_, "Chord memory",
                   IsHeld(ChordMemoryPart::Close));
    // The label has the colour given to Open and changes to the dialog accent while it is pressed.
    DrawLabelText(context, "Reset", layout.resetButton, MakeSegoeUiSemiboldFont(11 * scale_),
                  IsHeld(ChordMemoryPart::Reset) ? DialogColors::accent : accentColour_);
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        DrawCell(context, layout.cells[cell], cells_[cell]);
    }
}

void ChordMemoryPanel::DrawCell(CDrawContext& context, const ChordMemoryLayout::Cell& cell,
                                int semitones) const {
    // The minus sign comes from std::to_string, so only the plus has to be added; 0 has no sign.
    DrawLabelText(context, (semitones > 0 ? "+" : "") + std::to_string(semitones), cell.valueText,
                  MakeSegoeUiSemiboldFont(13 * scale_),
                  semitones != 0 ? accentColour_ : DialogColors::dim);

    const CRect& bar = cell.bar;
    const double centerY = bar.getCenter().y;
    FillRect(context, bar, DialogColors::box);
    DrawLine(context, {bar.left, centerY}, {bar.right, centerY}, Rgb(0x3A3A3E));
    // An unused cell shows just the empty bar with its centre line.
    if (semitones != 0) {
        const CRect filled = FilledPart(bar, semitones);
        FillDotPattern(context, filled, accentColour_);
        StrokeRoundedRect(context, filled, 0, ScaleAlpha(accentColour_, 0.5), 1);
    }
    // Drawn last so that the border lies over the edges of the fill.
    StrokeRoundedRect(context, bar, 0, DialogColors::border, 1);
}

}  // namespace kuv::vst3::winui
