/*
 * Makes two kinds of static text for the panels with their look fixed in one place; nothing here
 * adds them to a frame or keeps a pointer to them.
 */
#include "ui/editor/panels/text_labels.h"

#include "ui/controls/colors.h"

namespace kuv::vst3 {
namespace {

constexpr double kSliderCaptionSize = 8.9;
constexpr double kSliderCaptionSpacing = 0.7;

}  // namespace

VSTGUI::CTextLabel* MakeTextLabel(const VSTGUI::CRect& rect, const std::string& text,
                                  const winui::Font& font, const VSTGUI::CColor& color,
                                  VSTGUI::CHoriTxtAlign align) {
    auto* label = new VSTGUI::CTextLabel(rect, text.c_str(), nullptr, 0);
    label->setFont(font);
    label->setFontColor(color);
    // Background and frame are both made invisible, so what lies underneath shows through around
    // the letters.
    label->setBackColor(winui::kNoColor);
    label->setFrameColor(winui::kNoColor);
    label->setHoriAlign(align);
    label->setMouseEnabled(false);
    return label;
}

winui::Caption* MakeSliderCaption(double x, double y, double width, double height,
                                  const std::string& text) {
    // The rectangle wants edges, not a size: x 10, y 20, width 100 and height 12 become {10, 20,
    // 110, 32}.
    return new winui::Caption({x, y, x + width, y + height}, text,
                              winui::MakeSegoeUiBoldFont(kSliderCaptionSize),
                              winui::PaletteColor(winui::ThemeColor::SliderLabel),
                              kSliderCaptionSpacing, VSTGUI::kLeftText);
}

}  // namespace kuv::vst3
