/*
 * Computes the rectangles of the waveform dialog once, in the constructor, all from the panel
 * centred in the view. The panel's width follows the view while its height is fixed. The title
 * row's buttons are measured from the right edge and the wave area stretches, but the controls
 * below keep fixed places from the left.
 */
#include "ui/dialogs/waveform_layout.h"

#include "ui/controls/drawing.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/sheet_style.h"

namespace kuv::vst3::winui {

WaveformDialogLayout::WaveformDialogLayout(const CRect& view) {
    panel = CenteredRect(view.getCenter(), kSheetWidthFraction * view.getWidth(), kMinSheetHeight);
    const double width = panel.getWidth();

    titleBox = RectIn(panel, 18, 8, width - 497, 44);
    memoryBox = RectIn(panel, width - 489, 11, width - 379, 41);
    saveSelectionButton = RectIn(panel, width - 371, 11, width - 211, 41);
    undoButton = RectIn(panel, width - 203, 11, width - 159, 41);
    redoButton = RectIn(panel, width - 151, 11, width - 107, 41);
    closeButton = SheetCloseButton(panel);

    waveBox = RectIn(panel, 20, 56, width - 20, 180);
    infoLine = RectIn(panel, 20, 183, width - 20, 194);
    levelBar = RectIn(panel, 20, 193, 98, 209);
    playButton = RectIn(panel, 20, 212, 98, 285);

    gainLabel = RectIn(panel, 110, 212, 180, 242);
    gainBox = RectIn(panel, 192, 212, 288, 242);
    nameLabel = RectIn(panel, 300, 212, 338, 242);
    nameBox = RectIn(panel, 350, 212, 538, 242);

    resampleLabel = RectIn(panel, 110, 255, 180, 285);
    double left = 192;
    // Each call moves `left` on by the width and a gap of 12, so the order of the calls is the
    // order on screen. Four rate buttons lead from 192 to 192 + 4 * 79.6 = 510.4, where the next
    // button starts.
    const auto nextButton = [&](double buttonWidth) {
        const CRect button = RectIn(panel, left, 255, left + buttonWidth, 285);
        left += buttonWidth + 12;
        return button;
    };
    for (CRect& button : rateButtons) {
        button = nextButton(67.6);
    }
    saveRamButton = nextButton(153.4);
    trimButton = nextButton(54.4);
}

}  // namespace kuv::vst3::winui
