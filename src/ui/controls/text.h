#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/fonts.h"
#include "ui/controls/toolkit.h"

/// One line of UTF-8 text, anti-aliased and centred vertically in its rectangle. The functions that
/// take no font use the context's, as `SetTextStyle` leaves it.
namespace kuv::vst3::winui {

[[nodiscard]] std::vector<std::string> SplitCharacters(std::string_view text);

void SetTextStyle(CDrawContext& context, const Font& font, const CColor& color);

[[nodiscard]] double TextWidth(CDrawContext& context, std::string_view text);

/// The widths of the characters, each measured alone, plus the spacing between them.
[[nodiscard]] double SpacedTextWidth(CDrawContext& context, std::string_view text, double spacing);

/// Draws the text in one piece.
void DrawPlainText(CDrawContext& context, std::string_view text, const CRect& rect,
                   CHoriTxtAlign align);

/// Draws the text character by character, with `spacing` between them.
void DrawSpacedText(CDrawContext& context, std::string_view text, const CRect& rect, double spacing,
                    CHoriTxtAlign align);
void DrawSpacedTextCentered(CDrawContext& context, std::string_view text, const CRect& rect,
                            double spacing);

/// Sets font and colour, then draws the text: spaced when `letterSpacing` is above 0, else in one
/// piece.
void DrawLabelText(CDrawContext& context, std::string_view text, const CRect& rect,
                   const Font& font, const CColor& color, double letterSpacing = 0.0,
                   CHoriTxtAlign align = kCenterText);

}  // namespace kuv::vst3::winui
