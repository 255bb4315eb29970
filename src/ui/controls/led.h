#pragma once

#include "ui/controls/static_view.h"

namespace kuv::vst3::winui {

/// A small lamp, off at first.
class Led : public StaticView {
public:
    explicit Led(const CRect& rect) : StaticView(rect) {}

    void SetOn(bool on);
    [[nodiscard]] bool IsOn() const { return on_; }

    void draw(CDrawContext* context) override;
    CLASS_METHODS(Led, StaticView)

private:
    bool on_ = false;
};

}  // namespace kuv::vst3::winui
