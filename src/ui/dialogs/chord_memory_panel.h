#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "ui/dialogs/chord_cells.h"
#include "ui/dialogs/panel_dialog.h"

namespace kuv::vst3::winui {

enum class ChordMemoryPart { None, Close, Reset };

/// Where the chord memory panel's parts lie.
struct ChordMemoryLayout {
    struct Cell {
        CRect valueText;
        CRect bar;
    };

    CRect panel;
    CRect resetButton;
    CRect closeButton;
    std::array<Cell, ChordCells{}.size()> cells;
};

/// The "Chord memory" popup: four bars, each dragged to an offset of -12 to +12 semitones.
class ChordMemoryPanel final : public PanelDialog<ChordMemoryPart> {
public:
    /// `scale` multiplies every length; one that is not positive counts as 1.
    ChordMemoryPanel(const CRect& size, double scale);

    /// All cells, after every change.
    std::function<void(const ChordCells&)> onChordChanged;
    /// Closed by its close button or by a press outside the panel.
    std::function<void()> onClosed;

    /// Opens just above `anchor`, kept inside the view. A cell beyond the range of its bar keeps
    /// its value until it is dragged.
    void Open(const CRect& anchor, const ChordCells& cells, const CColor& color);

    [[nodiscard]] ChordMemoryLayout Layout() const;
    [[nodiscard]] Hit HitTest(const CPoint& where) const override;

    CLASS_METHODS(ChordMemoryPanel, CView)

private:
    CRect PanelRect() const override { return panelRect_; }
    void Dismiss() override;
    void ReleaseButton(Hit hit) override;
    bool BeginDrag(const CPoint& where, const CButtonState& buttons) override;
    void DragTo(const CPoint& where) override;
    bool TakeWheel(const MouseWheelEvent&) override { return false; }
    void ChangeCells(const ChordCells& cells);
    void DrawDialog(CDrawContext& context) const override;
    void DrawCell(CDrawContext& context, const ChordMemoryLayout::Cell& cell, int semitones) const;

    double scale_;
    CColor accentColour_;
    ChordCells cells_{};
    CRect panelRect_;
    std::size_t dragCell_ = 0;
};

}  // namespace kuv::vst3::winui
