#pragma once

#include <string>

#include "ui/controls/holdable_button.h"

namespace kuv::vst3::winui {

/// A slot pad or, in hold mode, a record pad.
class PadButton : public HoldableButton {
public:
    PadButton(const CRect& rect, IControlListener* controlListener, int controlTag,
              std::string label, const CColor& fill, const CColor& border,
              const CColor& activeBorder);

    void SetSelected(bool selected);
    [[nodiscard]] bool IsSelected() const { return selected_; }

    /// A disabled pad takes no presses.
    void SetDisabled(bool disabled);
    [[nodiscard]] bool IsDisabled() const { return disabled_; }

    /// A dimmed pad still works.
    void SetDimmed(bool dimmed);
    [[nodiscard]] bool IsDimmed() const { return dimmed_; }

    void draw(CDrawContext* context) override;
    CLASS_METHODS(PadButton, HoldableButton)

private:
    [[nodiscard]] bool TakesPresses() const override { return !disabled_; }

    std::string label_;
    CColor fill_;
    CColor border_;
    CColor activeBorder_;
    bool selected_ = false;
    bool disabled_ = false;
    bool dimmed_ = false;
};

}  // namespace kuv::vst3::winui
