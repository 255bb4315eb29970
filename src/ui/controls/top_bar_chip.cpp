/*
 * Draws a top bar button whose colours depend on its pressed, active and styled states. The
 * setters store a state and request a redraw only on a change; `draw` then resolves the states
 * through `CurrentColors` and `IconColor`. Nothing resolved is kept, so the order in which the
 * setters are called does not matter.
 */
#include "ui/controls/top_bar_chip.h"

#include "ui/controls/dialog_colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kCornerRadius = 2.0;
constexpr double kIconGap = 6.0;
constexpr double kDimmedAlpha = 0.35;
constexpr CColor kPressedText = Rgb(0x101012);

}  // namespace

TopBarChip::TopBarChip(const CRect& rect, IControlListener* controlListener, int controlTag,
                       std::string text, TopBarIcon icon)
    : Button(rect, controlListener, controlTag),
      text_(std::move(text)),
      icon_(icon),
      textColor_(PaletteColor(ThemeColor::TopbarButtonText)) {}

void TopBarChip::SetActive(bool active) {
    SetAndRedraw(*this, active_, active);
}

void TopBarChip::SetDimmed(bool dimmed) {
    SetAndRedraw(*this, dimmed_, dimmed);
}

void TopBarChip::SetLitStyle(bool litStyle) {
    SetAndRedraw(*this, litStyle_, litStyle);
}

void TopBarChip::SetCustomColors(const CColor& background, const CColor& text) {
    // The background doubles as the border colour. The optional is empty until the first call, so
    // that call counts as a change even on an inactive chip, where the colours do not show yet.
    SetAndRedraw(*this, customColors_, Colors{background, background, text});
}

void TopBarChip::SetTextColor(const CColor& color) {
    SetAndRedraw(*this, textColor_, color);
}

void TopBarChip::draw(CDrawContext* context) {
    const DrawScope scope(*context, *this);
    const CRect& view = getViewSize();
    const Colors colors = CurrentColors();
    DrawFramedRect(*context, view, kCornerRadius, colors.background, colors.border);

    const CColor textColor = ScaleAlpha(colors.text, dimmed_ ? kDimmedAlpha : 1.0);
    // Has to precede `TextWidth` below, which measures with the context's font.
    SetTextStyle(*context, MakeSegoeUiSemiboldFont(12), textColor);
    const CPoint iconSize = TopBarIconSize(icon_);
    // The gap only separates an icon from a text; with one of them absent it would push the other
    // off centre.
    const double gap = icon_ == TopBarIcon::None || text_.empty() ? 0.0 : kIconGap;
    // Icon and text are centred as one block: an icon 12 wide and a text of 40 make 58, and the
    // text starts 18 in.
    const CRect content =
        CenteredRect(view.getCenter(), iconSize.x + gap + TextWidth(*context, text_), iconSize.y);
    DrawTopBarIcon(*context, icon_, {content.getTopLeft(), iconSize}, IconColor(textColor));
    DrawPlainText(*context, text_,
                  {content.left + iconSize.x + gap, view.top, content.right, view.bottom},
                  kCenterText);
}

// The first match wins: pressed beats everything, custom colours beat the lit style, and both of
// these need an active chip. `textColor_` is used only in the last case.
TopBarChip::Colors TopBarChip::CurrentColors() const {
    using enum ThemeColor;
    if (IsPressed()) {
        return {DialogColors::accent, DialogColors::accent, kPressedText};
    }
    if (active_ && customColors_) {
        return *customColors_;
    }
    if (active_ && litStyle_) {
        return {PaletteColor(TopbarLitBg), PaletteColor(TopbarLitBorder),
                PaletteColor(TopbarLitText)};
    }
    return {PaletteColor(TopbarButtonBg), PaletteColor(TopbarButtonBorder), textColor_};
}

// Icons other than `Record` follow the text, including its dimming.
CColor TopBarChip::IconColor(const CColor& textColor) const {
    if (icon_ != TopBarIcon::Record) {
        return textColor;
    }
    // The palette colour is made opaque first, so its own alpha has no influence on the 0.7.
    return active_ ? Rgb(0xFFFFFF)
                   : ScaleAlpha(WithAlpha(PaletteColor(ThemeColor::TopbarLitBorder), 0xFF), 0.7);
}

}  // namespace kuv::vst3::winui
