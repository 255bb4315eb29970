#pragma once

#include <optional>
#include <string>

#include "ui/controls/clickable.h"
#include "ui/controls/top_bar_icon.h"

namespace kuv::vst3::winui {

/// A button of the top bar: a text, an icon, or both.
class TopBarChip : public Button {
public:
    TopBarChip(const CRect& rect, IControlListener* controlListener, int controlTag,
               std::string text, TopBarIcon icon = TopBarIcon::None);

    void SetActive(bool active);
    [[nodiscard]] bool IsActive() const { return active_; }

    /// Fades the text and the icon. A dimmed chip still works.
    void SetDimmed(bool dimmed);
    [[nodiscard]] bool IsDimmed() const { return dimmed_; }

    /// While it is active, the chip takes the palette's lit colours.
    void SetLitStyle(bool litStyle);

    /// While it is active, the chip takes these colours, lit style or not.
    void SetCustomColors(const CColor& background, const CColor& text);

    /// The colour of text and icon where no other applies.
    void SetTextColor(const CColor& color);

    [[nodiscard]] const std::string& Text() const { return text_; }

    void draw(CDrawContext* context) override;
    CLASS_METHODS(TopBarChip, Button)

private:
    struct Colors {
        CColor background;
        CColor border;
        CColor text;

        bool operator==(const Colors&) const = default;
    };

    [[nodiscard]] Colors CurrentColors() const;
    [[nodiscard]] CColor IconColor(const CColor& textColor) const;

    std::string text_;
    TopBarIcon icon_;
    CColor textColor_;
    std::optional<Colors> customColors_;
    bool active_ = false;
    bool litStyle_ = false;
    bool dimmed_ = false;
};

}  // namespace kuv::vst3::winui
