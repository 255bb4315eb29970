/*
 * Draws the top bar's icons as strokes and fills in a box and colour chosen by the caller. One
 * switch gives the size of an icon and the other draws it. The box passed for drawing should have
 * the size from the first, because the menu and keyboard glyphs use fixed offsets from the box
 * edges and do not scale with it.
 */
#include "ui/controls/top_bar_icon.h"

#include "ui/controls/drawing.h"
#include "ui/controls/path.h"

namespace kuv::vst3::winui {
namespace {

void DrawSaveIcon(CDrawContext& context, const CRect& box, const CColor& color) {
    const double unit = box.getWidth() / 24;
    // Maps a grid of 24 units onto the box. In a box 12 wide a unit is 0.5, so at(19, 6) lies 9.5
    // right of the top-left corner and 3 below it. The width alone sets the unit.
    const auto at = [&](double x, double y) { return box.getTopLeft() + CPoint(x, y) * unit; };
    StrokePath(context, color, 2 * unit, [&](Path& path) {
        AddPolyline(path, {at(5, 3), at(16, 3), at(19, 6), at(19, 19), at(17, 21), at(5, 21),
                           at(3, 19), at(3, 5)});
        // Adds the last edge of the outline, from (3, 5) back to (5, 3).
        path.closeSubpath();
        AddPolyline(path, {at(8, 3), at(8, 9), at(15, 9), at(15, 3)});
        AddPolyline(path, {at(7, 21), at(7, 14), at(17, 14), at(17, 21)});
    });
}

void DrawMenuIcon(CDrawContext& context, const CRect& box, const CColor& color) {
    // In a box 12 high the bars lie 1, 6 and 11 below its top.
    for (const double y : {box.top + 1, box.getCenter().y, box.bottom - 1}) {
        DrawLine(context, {box.left, y}, {box.right, y}, color, 1.4);
    }
}

void DrawKeyboardIcon(CDrawContext& context, const CRect& box, const CColor& color) {
    StrokeRoundedRect(context, box, 0, color, 1.0);
    // The offsets fit the 13 by 11 box: each line is 1 wide and 9 high, and a block 2 wide covers
    // its upper 6.
    for (const double x : {box.left + 4, box.left + 8}) {
        FillRect(context, {x, box.top + 1, x + 1, box.top + 10}, color);
        FillRect(context, {x - 0.5, box.top + 1, x + 1.5, box.top + 7}, color);
    }
}

}  // namespace

CPoint TopBarIconSize(TopBarIcon icon) {
    switch (icon) {
        case TopBarIcon::None:
            return {0, 0};
        case TopBarIcon::Record:
            return {8, 8};
        case TopBarIcon::Keyboard:
            return {13, 11};
        // Undo, redo, save and menu share this size.
        default:
            return {12, 12};
    }
}

void DrawTopBarIcon(CDrawContext& context, TopBarIcon icon, const CRect& box, const CColor& color) {
    switch (icon) {
        case TopBarIcon::None:
            break;
        case TopBarIcon::Undo:
        case TopBarIcon::Redo:
            DrawArrowIcon(context, box, icon == TopBarIcon::Undo, color, 1.5);
            break;
        case TopBarIcon::Save:
            DrawSaveIcon(context, box, color);
            break;
        case TopBarIcon::Menu:
            DrawMenuIcon(context, box, color);
            break;
        case TopBarIcon::Keyboard:
            DrawKeyboardIcon(context, box, color);
            break;
        case TopBarIcon::Record:
            FillCircle(context, box.getCenter(), box.getWidth() / 2, color);
            break;
    }
}

}  // namespace kuv::vst3::winui
