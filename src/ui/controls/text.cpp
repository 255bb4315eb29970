/*
 * Measures and draws text, either in one piece or character by character with extra spacing.
 * Spaced text is split, each character is measured with the context's current font, and each is
 * drawn in a box of its own width. The font must therefore be set before measuring as well as
 * before drawing; `DrawLabelText` does both in order.
 */
#include "ui/controls/text.h"

#include <vstgui/lib/cdrawcontext.h>

#include "document/utf8.h"

namespace kuv::vst3::winui {

std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    // Each pass moves on by the bytes just taken, so a two-byte character stays whole. The loop
    // ends only because `NextCharacter` returns an offset beyond the one it was given.
    for (std::size_t offset = 0; offset < text.size(); offset += characters.back().size()) {
        characters.emplace_back(text.substr(offset, NextCharacter(text, offset) - offset));
    }
    return characters;
}

void SetTextStyle(CDrawContext& context, const Font& font, const CColor& color) {
    context.setFont(font);
    context.setFontColor(color);
}

double TextWidth(CDrawContext& context, std::string_view text) {
    // The copy supplies the terminating null that a string view does not guarantee.
    return text.empty() ? 0.0 : context.getStringWidth(std::string(text).c_str());
}

double SpacedTextWidth(CDrawContext& context, std::string_view text, double spacing) {
    // Starting at minus one spacing cancels the one added after the last character: three
    // characters of width 5 with spacing 1 give 17.
    double width = text.empty() ? 0.0 : -spacing;
    for (const std::string& character : SplitCharacters(text)) {
        width += TextWidth(context, character) + spacing;
    }
    return width;
}

void DrawPlainText(CDrawContext& context, std::string_view text, const CRect& rect,
                   CHoriTxtAlign align) {
    if (!text.empty()) {
        context.drawString(std::string(text).c_str(), rect, align, true);
    }
}

void DrawSpacedText(CDrawContext& context, std::string_view text, const CRect& rect, double spacing,
                    CHoriTxtAlign align) {
    double x = rect.left;
    if (align != kLeftText) {
        // Text of width 17 in a rectangle of 40 leaves 23, so centred text starts 11.5 in. Text
        // wider than the rectangle makes this negative and starts left of it when centred or
        // right-aligned.
        const double room = rect.getWidth() - SpacedTextWidth(context, text, spacing);
        x += align == kCenterText ? room / 2 : room;
    }
    for (const std::string& character : SplitCharacters(text)) {
        const double width = TextWidth(context, character);
        DrawPlainText(context, character, {x, rect.top, x + width, rect.bottom}, kLeftText);
        x += width + spacing;
    }
}

void DrawSpacedTextCentered(CDrawContext& context, std::string_view text, const CRect& rect,
                            double spacing) {
    DrawSpacedText(context, text, rect, spacing, kCenterText);
}

void DrawLabelText(CDrawContext& context, std::string_view text, const CRect& rect,
                   const Font& font, const CColor& color, double letterSpacing,
                   CHoriTxtAlign align) {
    SetTextStyle(context, font, color);
    if (letterSpacing > 0.0) {
        DrawSpacedText(context, text, rect, letterSpacing, align);
    } else {
        DrawPlainText(context, text, rect, align);
    }
}

}  // namespace kuv::vst3::winui
