/*
 * Places and draws the frame, boxes and buttons of the form dialogs. The close button and the
 * plain buttons both go through DrawButton, so a button's state is nothing more than the colour
 * pair chosen for it.
 */
#include "ui/dialogs/form_style.h"

#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/dialogs/dialog_frame.h"

namespace kuv::vst3::winui {
namespace {

struct ButtonColors {
    CColor fill;
    CColor label;
};

constexpr ButtonColors kLitButton{kFormLitFill, kFormLitText};
constexpr ButtonColors kIdleButton{DialogColors::field, DialogColors::title};
constexpr ButtonColors kIdleCloseButton{DialogColors::field, Rgb(0x7F8592)};
// The idle colours made translucent: 153 of 255 is 60 % for the fill, and 128 is about half for
// the label.
constexpr ButtonColors kDisabledButton{WithAlpha(DialogColors::field, 153),
                                       WithAlpha(DialogColors::title, 128)};

void DrawButton(CDrawContext& context, const CRect& rect, std::string_view label,
                const ButtonColors& colors) {
    DrawFormBox(context, rect, colors.fill);
    DrawLabelText(context, label, rect, MakeSegoeUiBoldFont(12), colors.label);
}

}  // namespace

CRect FormTitleBox(const CRect& panel) {
    // The right edge stays 6 short of the close button: in a panel 400 wide the title runs from 18
    // to 292 and the button from 298 to 382.
    return RectIn(panel, 18, 18, panel.getWidth() - 108, 36);
}

CRect FormCloseButton(const CRect& panel) {
    return RectIn(panel, panel.getWidth() - 102, 14, panel.getWidth() - 18, 40);
}

void DrawFormFrame(CDrawContext& context, const CRect& view, const CRect& panel,
                   std::string_view title, bool closeHeld, std::uint8_t backdropAlpha) {
    // Has to come first, because the backdrop and the panel's fill would cover the title and the
    // button.
    DrawDialogFrame(context, view, panel, {backdropAlpha, 10, DialogColors::hairline});
    DrawLabelText(context, title, FormTitleBox(panel), MakeSegoeUiBoldFont(13), DialogColors::title,
                  0, kLeftText);
    DrawButton(context, FormCloseButton(panel), kCloseLabel,
               closeHeld ? kLitButton : kIdleCloseButton);
}

void DrawFormBox(CDrawContext& context, const CRect& rect, const CColor& fill) {
    DrawFramedRect(context, rect, 4, fill, DialogColors::hairline);
}

void DrawFormButton(CDrawContext& context, const CRect& rect, std::string_view label, bool lit,
                    bool enabled) {
    const ButtonColors& enabledColors = lit ? kLitButton : kIdleButton;
    DrawButton(context, rect, label, enabled ? enabledColors : kDisabledButton);
}

}  // namespace kuv::vst3::winui
