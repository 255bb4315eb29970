#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <vstgui/lib/cview.h>

#include "ui/controls/dialog_colors.h"
#include "ui/controls/dropdown_menu.h"
#include "ui/controls/press_tracker.h"

namespace kuv::vst3::winui {

/// The pop-up list in which every menu opens. It covers the whole frame, and while it is open it
/// darkens what lies behind it and takes all presses.
class DropdownList : public CView {
public:
    /// Sizes are in unscaled units.
    struct ShowOptions {
        int columns = 1;
        bool above = false;
        bool centered = false;
        double width = 0.0;  ///< 0 takes the anchor's.
        double dx = 0.0;
        double dy = 0.0;
    };

    /// Starts closed.
    DropdownList(const CRect& rect, double scale, const CColor& highlight);

    /// A row was pressed and released. The list has closed by then, unless the row keeps it open.
    std::function<void(int row)> onChoose;
    std::function<void(int row)> onSubChoose;

    /// Opens the list next to the anchor, within the frame. Does nothing without items.
    void Show(const CRect& anchor, std::vector<DropdownItem> items, const ShowOptions& options);
    void Show(const CRect& anchor, std::vector<DropdownItem> items);

    /// Opens a submenu to the left of a row of an open one-column list. A `width` of 0 takes the
    /// list's.
    void SetItems(int row, std::vector<DropdownItem> items, double width);

    void Close();
    [[nodiscard]] bool IsOpen() const { return !menu_.items.empty(); }

    /// Without items while not shown.
    [[nodiscard]] const DropdownMenu& Menu() const { return menu_; }
    [[nodiscard]] const DropdownMenu& Submenu() const { return submenu_; }

    /// The colours of a highlighted row; set them before `Show`.
    void SetHighlight(const CColor& background, const CColor& text = DialogColors::ink);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseCancel() override;
    CLASS_METHODS(DropdownList, CView)

private:
    [[nodiscard]] const DropdownMenu& PressedMenu() const { return inSubmenu_ ? submenu_ : menu_; }
    /// The rectangle moved, where it must be, to keep its distance from the frame's edges.
    [[nodiscard]] CRect KeptInFrame(CRect rect) const;
    void Choose(int row);

    double scale_;
    CColor highlight_;
    CColor highlightText_ = DialogColors::ink;
    DropdownMenu menu_;
    DropdownMenu submenu_;
    PressTracker<int> press_;
    bool inSubmenu_ = false;  ///< Where the running press began.
};

}  // namespace kuv::vst3::winui
