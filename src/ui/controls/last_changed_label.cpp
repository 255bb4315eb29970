/*
 * Writes a title and, right behind it, its value in an accent colour. SetTexts replaces both, and
 * an empty title hides the value too.
 */
#include "ui/controls/last_changed_label.h"

#include "ui/controls/colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {

void LastChangedLabel::SetTexts(std::string title, std::string value) {
    SetAndRedraw(*this, title_, std::move(title));
    SetAndRedraw(*this, value_, std::move(value));
}

void LastChangedLabel::draw(CDrawContext* context) {
    constexpr double kValueGap = 5.0;
    const DrawScope scope(*context, *this);
    if (title_.empty()) {
        return;
    }
    const Font font = MakeSegoeUiSemiboldFont(8.0);
    CRect room = getViewSize();
    DrawLabelText(*context, title_, room, font, PaletteColor(ThemeColor::TopbarText), 0.0,
                  kLeftText);
    // The value starts where the title ends: a title 40 wide in a view starting at 10 puts it at
    // 10 + 40 + 5 = 55.
    room.left += TextWidth(*context, title_) + kValueGap;
    DrawLabelText(*context, value_, room, font, PaletteColor(ThemeColor::TopbarTextAccent), 0.0,
                  kLeftText);
}

}  // namespace kuv::vst3::winui
