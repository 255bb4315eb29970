#pragma once

#include <string>

#include <vstgui/lib/controls/ctextlabel.h>

#include "ui/controls/caption.h"
#include "ui/controls/fonts.h"

// The plain texts of the panels, which only show something.

namespace kuv::vst3 {

/// A transparent label that takes no clicks. The caller adds it to the frame.
[[nodiscard]] VSTGUI::CTextLabel* MakeTextLabel(const VSTGUI::CRect& rect, const std::string& text,
                                                const winui::Font& font,
                                                const VSTGUI::CColor& color,
                                                VSTGUI::CHoriTxtAlign align);

/// The caption over a slider, at (x, y) and of the given size in design units.
[[nodiscard]] winui::Caption* MakeSliderCaption(double x, double y, double width, double height,
                                                const std::string& text);

}  // namespace kuv::vst3
