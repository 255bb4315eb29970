#pragma once

#include <string>

#include "ui/controls/holdable_button.h"

namespace kuv::vst3::winui {

/// The slot's title in hollow letters behind a play triangle. It reports 1 while it is held.
class ModelTitle : public HoldableButton {
public:
    /// `gap` lies between the triangle and the text.
    ModelTitle(const CRect& rect, IControlListener* controlListener, int controlTag,
               double fontSize, double triangleSize, double gap);

    void SetText(std::string text);
    [[nodiscard]] const std::string& Text() const { return text_; }

    void draw(CDrawContext* context) override;
    CLASS_METHODS(ModelTitle, HoldableButton)

private:
    /// False where the platform gives no outlines of text.
    bool DrawHollowText(CDrawContext& context, const CColor& color) const;

    std::string text_;
    double fontSize_;
    double triangleSize_;
    double gap_;
};

}  // namespace kuv::vst3::winui
