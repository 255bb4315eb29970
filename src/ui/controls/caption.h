/*
 * Declares a text view whose wording and dimming can change later, while font, colour, spacing and
 * alignment are fixed by the constructor.
 */
#pragma once

#include <string>

#include "ui/controls/fonts.h"
#include "ui/controls/static_view.h"

namespace kuv::vst3::winui {

/// One line of text.
class Caption : public StaticView {
public:
    Caption(const CRect& rect, std::string text, Font font, const CColor& color,
            double letterSpacing, CHoriTxtAlign align);

    void SetText(std::string text);
    [[nodiscard]] const std::string& Text() const { return text_; }

    void SetDimmed(bool dimmed);
    [[nodiscard]] bool IsDimmed() const { return dimmed_; }

    void draw(CDrawContext* context) override;
    CLASS_METHODS(Caption, StaticView)

private:
    std::string text_;
    Font font_;
    // A copy made at construction, so a later change of the palette does not reach it.
    CColor color_;
    double letterSpacing_;
    CHoriTxtAlign align_;
    bool dimmed_ = false;
};

}  // namespace kuv::vst3::winui
