#pragma once

#include <functional>
#include <string>

#include "ui/controls/chip_style.h"
#include "ui/controls/clickable.h"

namespace kuv::vst3::winui {

/// The small rounded text button of both panels. It reports once, on a release inside: a push chip
/// reports 1 and falls back to 0, a toggle flips between them.
class Chip : public Button {
public:
    static constexpr double kNoProgress = -1.0;

    Chip(const CRect& rect, IControlListener* controlListener, int controlTag, std::string text,
         const ChipStyle& style, bool toggle);

    /// When set, it gets the press and the moves of a drag, and the chip reports nothing.
    std::function<void(const CPoint& where, bool pressed)> onDrag;

    void SetText(std::string text);
    [[nodiscard]] const std::string& Text() const { return text_; }

    /// Shows a switch's state: value 1 lit, 0 not; redrawn only when that changes.
    void SetLit(bool lit);

    /// A smaller text after the first.
    void SetSubText(std::string text);
    [[nodiscard]] const std::string& SubText() const { return subText_; }

    /// The colours of the smaller text.
    void SetAccentColors(const CColor& normal, const CColor& lit);
    void SetTextColor(const CColor& color);
    void SetBorderColor(const CColor& color);
    [[nodiscard]] const ChipStyle& Style() const { return style_; }

    /// A chip that is not enabled is grey and takes no presses.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabled() const { return enabled_; }

    /// A dimmed chip still works.
    void SetDimmed(bool dimmed);
    [[nodiscard]] bool IsDimmed() const { return dimmed_; }

    /// Fills this part, 0..1, of the width; `kNoProgress` ends that.
    void SetProgress(double progress);
    [[nodiscard]] double Progress() const { return progress_; }

    /// Thin lines along the two edges; `kNoColor` shows none.
    void SetTopMarker(const CColor& color);
    void SetBottomMarker(const CColor& color);
    [[nodiscard]] const CColor& TopMarker() const { return topMarker_; }
    [[nodiscard]] const CColor& BottomMarker() const { return bottomMarker_; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CLASS_METHODS(Chip, Button)

private:
    [[nodiscard]] bool TakesPresses() const override { return enabled_; }
    void OnClick() override;

    [[nodiscard]] bool IsOn() const { return getValue() > 0.5F; }
    [[nodiscard]] bool IsLit() const;
    [[nodiscard]] bool ShowsProgress() const { return enabled_ && progress_ >= 0.0; }
    void DrawBody(CDrawContext& context) const;
    void DrawTexts(CDrawContext& context) const;
    void DrawMarks(CDrawContext& context) const;

    std::string text_;
    std::string subText_;
    ChipStyle style_;
    bool toggle_;
    bool enabled_ = true;
    bool dimmed_ = false;
    double progress_ = kNoProgress;
    CColor topMarker_ = kNoColor;
    CColor bottomMarker_ = kNoColor;
};

}  // namespace kuv::vst3::winui
