/*
 * Makes a text label behave as a button whose text colour follows the pressed state. Both colours
 * are kept here, and `OnPressedChanged` copies the one that applies into the label.
 */
#include "ui/controls/text_button.h"

#include "ui/controls/colors.h"

namespace kuv::vst3::winui {

TextButton::TextButton(const CRect& rect, IControlListener* controlListener, int controlTag)
    : Clickable(rect) {
    DisableToolkitDefaultValueClick();
    setTag(controlTag);
    setListener(controlListener);
    setBackColor(kNoColor);
    setFrameColor(kNoColor);
    SetColors(PaletteColor(ThemeColor::TopbarText), PaletteColor(ThemeColor::TopbarLogo));
}

void TextButton::SetColors(const CColor& normal, const CColor& pressed) {
    normalColor_ = normal;
    pressedColor_ = pressed;
    // Applies the new colours at once, even while the button is held down. The constructor relies
    // on this for its first font colour.
    OnPressedChanged();
}

void TextButton::SetText(const std::string& newText) {
    if (getText() != newText) {
        setText(newText.c_str());
        invalid();
    }
}

void TextButton::OnPressedChanged() {
    setFontColor(IsPressed() ? pressedColor_ : normalColor_);
    invalid();
}

}  // namespace kuv::vst3::winui
