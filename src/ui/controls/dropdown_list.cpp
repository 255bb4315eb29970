/*
 * Runs an overlay that holds one menu and at most one submenu, places both when they open, and
 * sends mouse input to the one in which the press began. Mouse down records a row, moves update
 * it, and mouse up resolves it into one of two callbacks. A main menu without items is what counts
 * as closed, so closing resets both menus and the running press together.
 */
#include "ui/controls/dropdown_list.h"

#include <algorithm>

#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"

namespace kuv::vst3::winui {
namespace {

// In unscaled units.
constexpr double kFrameMargin = 16.0;
constexpr double kAnchorGap = 6.0;
constexpr double kSubmenuRise = 3.0;

constexpr CColor kShade = Rgb(0x000000, 0x8C);

}  // namespace

DropdownList::DropdownList(const CRect& rect, double scale, const CColor& highlight)
    : CView(rect), scale_(PositiveScale(scale)), highlight_(highlight) {
    setVisible(false);
}

void DropdownList::Show(const CRect& anchor, std::vector<DropdownItem> items,
                        const ShowOptions& options) {
    if (items.empty()) {
        return;
    }
    Close();
    // The rectangle is still empty here. The sizes below need only the items, columns and scale,
    // and the rectangle follows from them. At least one column is forced because the grid layout
    // divides by the count.
    menu_ = {std::move(items), std::max(options.columns, 1), scale_};
    const bool isGrid = menu_.columns > 1;
    // Only the requested width is scaled; the anchor's is already in view units.
    const double listWidth = options.width > 0.0 ? scale_ * options.width : anchor.getWidth();
    const CPoint size(isGrid ? menu_.GridWidth() : listWidth, menu_.ListHeight());
    const double gap = scale_ * kAnchorGap;
    const CPoint corner(
        isGrid || options.centered ? anchor.getCenter().x - size.x / 2 : anchor.left,
        options.above ? anchor.top - gap - size.y : anchor.bottom + gap);
    // The offsets are applied before the rectangle is kept in the frame, so they cannot push the
    // list past the margin.
    menu_.rect = KeptInFrame({corner + CPoint(options.dx, options.dy) * scale_, size});
    setMouseEnabled(true);
    setVisible(true);
}

void DropdownList::Show(const CRect& anchor, std::vector<DropdownItem> items) {
    Show(anchor, std::move(items), ShowOptions{});
}

void DropdownList::SetItems(int row, std::vector<DropdownItem> items, double width) {
    // The row check also covers a closed list, which has no rows. Grids get no submenu.
    if (items.empty() || menu_.columns > 1 || row < 0 || row >= std::ssize(menu_.items)) {
        return;
    }
    submenu_ = {std::move(items), 1, scale_};
    const CPoint size(width > 0.0 ? scale_ * width : menu_.rect.getWidth(), submenu_.ListHeight());
    // The rise equals the menu's inner padding, so the submenu's first row lines up with the row
    // it belongs to unless the frame's edge moves it.
    const CPoint corner(menu_.rect.left - size.x, menu_.ItemRect(row).top - scale_ * kSubmenuRise);
    submenu_.rect = KeptInFrame({corner, size});
    invalid();
}

void DropdownList::Close() {
    menu_ = {};
    submenu_ = {};
    press_.Cancel();
    setVisible(false);
}

void DropdownList::SetHighlight(const CColor& background, const CColor& text) {
    highlight_ = background;
    highlightText_ = text;
}

void DropdownList::draw(CDrawContext* context) {
    // Created before the early return, so that a closed list is marked clean too.
    const DrawScope scope(*context, *this);
    if (!IsOpen()) {
        return;
    }
    FillRect(*context, getViewSize(), kShade);
    for (const DropdownMenu* menu : {&menu_, &submenu_}) {
        menu->Draw(*context, menu == &PressedMenu() ? press_.UnderPointer() : std::nullopt,
                   highlight_, highlightText_);
    }
}

CMouseEventResult DropdownList::onMouseDown(CPoint& where, const CButtonState& buttons) {
    if (!IsOpen()) {
        return kMouseEventNotHandled;
    }
    if (!buttons.isLeftButton()) {
        return kMouseEventHandled;
    }
    // The submenu is tested first because it is drawn on top and may overlap the list once it has
    // been kept in the frame.
    inSubmenu_ = submenu_.rect.pointInside(where);
    if (!inSubmenu_) {
        submenu_ = {};
    }
    if (!PressedMenu().rect.pointInside(where)) {
        Close();
        // Closing has already cancelled the press, so no move or release is needed.
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    // A press on a separator or disabled row records nothing, yet the list stays open.
    if (const auto row = PressedMenu().HitTest(where)) {
        press_.Press(*row);
    }
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult DropdownList::onMouseMoved(CPoint& where, const CButtonState& buttons) {
    if (!press_.Pressed() || !buttons.isLeftButton()) {
        return kMouseEventNotHandled;
    }
    if (press_.Move(PressedMenu().HitTest(where))) {
        invalid();
    }
    return kMouseEventHandled;
}

CMouseEventResult DropdownList::onMouseUp(CPoint& where, const CButtonState&) {
    if (!IsOpen()) {
        return kMouseEventNotHandled;
    }
    invalid();
    if (const auto row = press_.Release(PressedMenu().HitTest(where))) {
        Choose(*row);
    }
    return kMouseEventHandled;
}

CMouseEventResult DropdownList::onMouseCancel() {
    press_.Cancel();
    invalid();
    return kMouseEventHandled;
}

CRect DropdownList::KeptInFrame(CRect rect) const {
    const CRect room = InsetRect(getViewSize(), scale_ * kFrameMargin);
    // The lower bound is applied last, so a rectangle larger than the room keeps its top left
    // corner visible. With room from 16 to 384, a width of 100 at 350 moves to 284, and a width of
    // 500 starts at 16.
    return rect.moveTo(std::max(std::min(rect.left, room.right - rect.getWidth()), room.left),
                       std::max(std::min(rect.top, room.bottom - rect.getHeight()), room.top));
}

void DropdownList::Choose(int row) {
    // A copy, because the callback may open another menu and set a new one.
    const auto callback = inSubmenu_ ? onSubChoose : onChoose;
    // The submenu test must come first: `row` then counts submenu rows and may not exist in
    // `menu_`. The flag is also read before `Close` empties the items.
    if (inSubmenu_ || !menu_.items[row].keepOpen) {
        Close();
    }
    // Runs after closing, so a list that the callback opens is not shut again.
    if (callback) {
        callback(row);
    }
}

}  // namespace kuv::vst3::winui
