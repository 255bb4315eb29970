#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/controls/toolkit.h"

namespace kuv::vst3::winui {

/// The rectangle whose edges lie this far, times `scale`, from the panel's top left corner.
[[nodiscard]] CRect RectIn(const CRect& panel, double left, double top, double right, double bottom,
                           double scale = 1.0);

/// Which of a row of buttons holds the point.
[[nodiscard]] std::optional<int> IndexOfRectAt(std::span<const CRect> rects, const CPoint& where);

struct DialogFrameStyle {
    std::uint8_t backdropAlpha;
    double radius;
    CColor border;
};

/// Dims the whole view and draws the empty panel on it.
void DrawDialogFrame(CDrawContext& context, const CRect& view, const CRect& panel,
                     const DialogFrameStyle& style);

/// The two diagonals of the square of this size around `center`.
void DrawCross(CDrawContext& context, const CPoint& center, double size, const CColor& color,
               double lineWidth);

inline constexpr char kCloseLabel[] = "X  close";

}  // namespace kuv::vst3::winui
