#pragma once

#include <string>
#include <string_view>

#include "ui/controls/fonts.h"
#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// The text itself when it fits `width` in the context's font. Otherwise its longest beginning of
/// whole characters that fits with an ellipsis after it, or the ellipsis alone.
[[nodiscard]] std::string EllipsizeText(CDrawContext& context, std::string_view text, double width,
                                        double letterSpacing = 0.0);

/// Draws a text of unknown length left-aligned, shortened to the width of `rect`.
void DrawFittedText(CDrawContext& context, std::string_view text, const CRect& rect,
                    const Font& font, const CColor& color, double letterSpacing = 0.0);

}  // namespace kuv::vst3::winui
