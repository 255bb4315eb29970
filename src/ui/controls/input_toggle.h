#pragma once

#include "ui/controls/clickable.h"

namespace kuv::vst3::winui {

/// The button that shows, and asks to step, what is recorded.
class InputToggle : public Button {
public:
    InputToggle(const CRect& rect, IControlListener* controlListener, int controlTag);

    /// The preset's record-input mode: 0 off, 1 on, 2 resample.
    void SetMode(int mode);
    [[nodiscard]] int Mode() const { return mode_; }

    void draw(CDrawContext* context) override;
    CLASS_METHODS(InputToggle, Button)

private:
    int mode_ = 0;
};

}  // namespace kuv::vst3::winui
