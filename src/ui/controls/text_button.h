#pragma once

#include <string>

#include <vstgui/lib/controls/ctextlabel.h>

#include "ui/controls/clickable.h"

namespace kuv::vst3::winui {

/// A bare text that acts as a button. Font and alignment are those of the toolkit's label.
class TextButton : public Clickable<VSTGUI::CTextLabel> {
public:
    TextButton(const CRect& rect, IControlListener* controlListener, int controlTag);

    void SetColors(const CColor& normal, const CColor& pressed);
    void SetText(const std::string& newText);

    CLASS_METHODS(TextButton, CTextLabel)

private:
    void OnPressedChanged() override;

    CColor normalColor_;
    CColor pressedColor_;
};

}  // namespace kuv::vst3::winui
