/*
 * Draws the frame, close button, title and button faces that the wide dialogs share.
 * DrawSheetFrame() takes the button's place from SheetCloseButton(), so a dialog that hit-tests
 * with that function matches what is drawn.
 */
#include "ui/dialogs/sheet_style.h"

#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/fitted_text.h"

namespace kuv::vst3::winui {

// The button is 81 by 30 and ends 18 before the panel's right edge: 701 to 782 in a panel 800
// wide.
CRect SheetCloseButton(const CRect& panel) {
    return RectIn(panel, panel.getWidth() - 99, 11, panel.getWidth() - 18, 41);
}

void DrawSheetFrame(CDrawContext& context, const CRect& view, const CRect& panel, bool closeHeld) {
    DrawDialogFrame(context, view, panel, {0xCC, 4, Rgb(0x7C8490, 0x66)});
    const CRect close = SheetCloseButton(panel);
    FillSheetButton(context, close, closeHeld);
    DrawLabelText(context, kCloseLabel, close, MakeSegoeUiSemiboldFont(11.2), SheetInk(closeHeld));
}

void DrawSheetTitle(CDrawContext& context, const CRect& box, std::string_view title) {
    DrawFittedText(context, title, box, MakeSegoeUiBoldFont(10.6), Rgb(0xDBDFE6, 0xD9), 1.3);
}

void FillSheetButton(CDrawContext& context, const CRect& rect, bool lit) {
    FillRoundedRect(context, rect, 3, lit ? DialogColors::accent : Rgb(0x1D1F27));
}

}  // namespace kuv::vst3::winui
