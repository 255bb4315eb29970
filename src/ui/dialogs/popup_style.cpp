/*
 * Places and draws the frame shared by scaled panels: DrawPopupFrame takes the title and cross
 * positions from the same two functions that callers can use for hit testing.
 */
#include "ui/dialogs/popup_style.h"

#include "ui/controls/dialog_colors.h"
#include "ui/controls/text.h"
#include "ui/dialogs/dialog_frame.h"

namespace kuv::vst3::winui {

// Dividing by the scale gives the unscaled width that the margins are counted in. A panel 600 wide
// at scale 1.5 counts as 400, so the title ends at 352 and the close box spans 362 to 382.
CRect PopupTitleBox(const CRect& panel, double scale) {
    return RectIn(panel, 18, 18, panel.getWidth() / scale - 48, 38, scale);
}

CRect PopupCloseButton(const CRect& panel, double scale) {
    const double width = panel.getWidth() / scale;
    return RectIn(panel, width - 38, 18, width - 18, 38, scale);
}

void DrawPopupFrame(CDrawContext& context, const CRect& view, const CRect& panel, double scale,
                    std::string_view title, bool closeHeld) {
    DrawDialogFrame(context, view, panel, {140, 10 * scale, DialogColors::border});
    DrawLabelText(context, title, PopupTitleBox(panel, scale), MakeSegoeUiBoldFont(13 * scale),
                  DialogColors::bright, 0, kLeftText);
    DrawCross(context, PopupCloseButton(panel, scale).getCenter(), 12 * scale,
              closeHeld ? DialogColors::accent : DialogColors::bright, 1.6 * scale);
}

}  // namespace kuv::vst3::winui
