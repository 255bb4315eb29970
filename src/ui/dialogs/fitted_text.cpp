/*
 * Shortens a text to a width by measuring candidate cuts in the context's font, then draws the
 * result.
 */
#include "ui/dialogs/fitted_text.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "document/utf8.h"
#include "ui/controls/text.h"

namespace kuv::vst3::winui {

std::string EllipsizeText(CDrawContext& context, std::string_view text, double width,
                          double letterSpacing) {
    const auto fits = [&](std::string_view candidate) {
        return (letterSpacing > 0 ? SpacedTextWidth(context, candidate, letterSpacing)
                                  : TextWidth(context, candidate)) <= width;
    };
    if (text.empty() || fits(text)) {
        return std::string(text);
    }

    const auto shortened = [&](std::size_t bytes) {
        return std::string(text.substr(0, bytes)) + "\u2026";
    };
    // Byte offsets where a character starts, so that no cut splits a UTF-8 sequence. The first is
    // 0, which leaves the ellipsis alone.
    std::vector<std::size_t> cuts;
    for (std::size_t cut = 0; cut < text.size(); cut = NextCharacter(text, cut)) {
        cuts.push_back(cut);
    }
    // The binary search relies on longer beginnings being wider. It skips the first cut, so the
    // step back below has an element even when nothing fits. If cuts 1 and 2 fit but 3 does not,
    // it stops at 3 and 2 is used.
    const auto tooWide = std::partition_point(
        cuts.begin() + 1, cuts.end(), [&](std::size_t cut) { return fits(shortened(cut)); });
    return shortened(*std::prev(tooWide));
}

void DrawFittedText(CDrawContext& context, std::string_view text, const CRect& rect,
                    const Font& font, const CColor& color, double letterSpacing) {
    // Set before measuring, since EllipsizeText takes the font from the context.
    SetTextStyle(context, font, color);
    DrawLabelText(context, EllipsizeText(context, text, rect.getWidth(), letterSpacing), rect, font,
                  color, letterSpacing, kLeftText);
}

}  // namespace kuv::vst3::winui
