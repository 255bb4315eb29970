#pragma once

#include <string>

#include "ui/controls/static_view.h"

namespace kuv::vst3::winui {

/// The top bar's status line: what was changed last, and to what.
class LastChangedLabel : public StaticView {
public:
    explicit LastChangedLabel(const CRect& rect) : StaticView(rect) {}

    /// An empty title shows nothing.
    void SetTexts(std::string title, std::string value);
    [[nodiscard]] const std::string& Title() const { return title_; }
    [[nodiscard]] const std::string& Value() const { return value_; }

    void draw(CDrawContext* context) override;
    CLASS_METHODS(LastChangedLabel, StaticView)

private:
    std::string title_;
    std::string value_;
};

}  // namespace kuv::vst3::winui
