/*
 * Lays out, hit-tests and draws the panel in which a theme is picked, added or deleted. Layout()
 * works out every rectangle afresh from the view size, the scale and whether there is a message;
 * HitTest() and DrawDialog() both read it, so what is drawn and what can be pressed stay in step.
 * The dialog changes no theme itself: a released button ends in a callback, and what is shown of
 * the theme comes in through SetThemeInfo().
 */
#include "ui/dialogs/settings_dialog.h"

#include <utility>

#include "platform/maker.h"
#include "ui/controls/dialog_colors.h"
#include "ui/controls/draw_scope.h"
#include "ui/controls/drawing.h"
#include "ui/controls/redraw.h"
#include "ui/controls/text.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/fitted_text.h"
#include "ui/dialogs/popup_style.h"
#include "ui/dialogs/shown_address.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kPanelWidth = 840;
constexpr double kRuleHeight = 1;  ///< The one length that is not scaled.
constexpr double kDisabledOpacity = 0.4;
constexpr CColor kHintColor = WithAlpha(DialogColors::dim, 199);

}  // namespace

SettingsDialog::SettingsDialog(const CRect& size, double scale)
    : PanelDialog(size), scale_(PositiveScale(scale)) {}

// A call while the dialog is open does nothing, so Reveal() runs only when it was closed.
void SettingsDialog::Open() {
    if (!IsOpen()) {
        Reveal();
    }
}

// The close button and Dismiss() both end here. Close() comes first, so `onClosed` runs after it.
void SettingsDialog::Cancel() {
    Close();
    Report(onClosed);
}

// Whether `message` is empty also decides the panel's height, since the next Layout() adds or
// drops a line for it.
void SettingsDialog::SetThemeInfo(std::string name, bool deletable, std::string message) {
    SetAndRedraw(*this, themeName_, std::move(name));
    SetAndRedraw(*this, themeDeletable_, deletable);
    SetAndRedraw(*this, themeMessage_, std::move(message));
}

SettingsLayout SettingsDialog::Layout() const {
    const bool hasMessage = !themeMessage_.empty();
    // A message adds 18 units, the height of one hint line. At scale 2 the panel is 184 * 2 + 1 =
    // 369 high without a message and 202 * 2 + 1 = 405 with one. The rule's height is added after
    // the scaling because it stays 1.
    const CRect panel = CenteredRect(getViewSize().getCenter(), kPanelWidth * scale_,
                                     (hasMessage ? 202 : 184) * scale_ + kRuleHeight);
    constexpr double kRight = kPanelWidth - 18;
    // Tops and bottoms are given as if the rule had no height, then moved down by its unscaled
    // height. At scale 2 the theme row starts 92 * 2 + 1 = 185 below the panel's top.
    const auto belowRule = [&](double left, double top, double right, double bottom) {
        return RectIn(panel, left, top, right, bottom, scale_).offset(0, kRuleHeight);
    };
    const auto themeRow = [&](double left, double right) {
        return belowRule(left, 92, right, 124);
    };
    const auto hintLine = [&](double top) { return belowRule(172, top, kRight, top + 18); };
    // The initializers must keep the order of the members of SettingsLayout, or this does not
    // compile. The rule is laid out with equal top and bottom and then given its height, which
    // keeps the scale out of it.
    return {.panel = panel,
            .titleBox = PopupTitleBox(panel, scale_),
            .closeButton = PopupCloseButton(panel, scale_),
            .subtitleBox = RectIn(panel, 18, 50, kRight, 68, scale_),
            .rule = RectIn(panel, 18, 80, kRight, 80, scale_).setHeight(kRuleHeight),
            .themeLabel = themeRow(18, 148),
            .themeMenuBox = themeRow(172, 372),
            .addButton = themeRow(384, 456),
            .deleteButton = themeRow(468, 540),
            .hintLine1 = hintLine(130),
            .hintLine2 = hintLine(148),
            .messageLine = hasMessage ? hintLine(166) : CRect()};
}

// The Delete entry carries `themeDeletable_`, the flag that also dims the button in DrawDialog().
// A point that meets no entry gives a default Hit.
SettingsDialog::Hit SettingsDialog::HitTest(const CPoint& where) const {
    const SettingsLayout layout = Layout();
    return FirstHit(where, {{SettingsPart::Close, layout.closeButton},
                            {SettingsPart::ThemeMenu, layout.themeMenuBox},
                            {SettingsPart::Add, layout.addButton},
                            {SettingsPart::Delete, layout.deleteButton, themeDeletable_}})
        .value_or(Hit{});
}

// There is no default case, so a compiler that checks switches over enums can point out a part
// that was added but not handled.
void SettingsDialog::ReleaseButton(Hit hit) {
    switch (hit.part) {
        case SettingsPart::Close:
            return Cancel();
        case SettingsPart::ThemeMenu:
            return Report(onThemeMenu, Layout().themeMenuBox);
        case SettingsPart::Add:
            return Report(onAddTheme);
        case SettingsPart::Delete:
            return Report(onDeleteTheme);
        case SettingsPart::None:
            return;
    }
}

void SettingsDialog::DrawDialog(CDrawContext& context) const {
    const SettingsLayout layout = Layout();
    // Takes unscaled font sizes and scales them here: 15 becomes 30 at scale 2.
    const auto drawText = [&](const std::string& text, const CRect& rect, double size,
                              const CColor& color) {
        DrawLabelText(context, text, rect, MakeSegoeUiFont(size * scale_), color, 0, kLeftText);
    };

    // The frame goes first, since the rest is painted on top of it.
    DrawPopupFrame(context, getViewSize(), layout.panel, scale_, "Settings",
                   IsHeld(SettingsPart::Close));
    drawText("Settings are applied to all instances of Kuv Sample", layout.subtitleBox, 15,
             kHintColor);
    FillRect(context, layout.rule, WithAlpha(DialogColors::dim, 89));

    drawText("Theme", layout.themeLabel, 15, DialogColors::caption);
    DrawThemeBox(context, layout.themeMenuBox);
    DrawButton(context, layout.addButton, "Add...", SettingsPart::Add, true);
    DrawButton(context, layout.deleteButton, "Delete", SettingsPart::Delete, themeDeletable_);

    drawText("Create your own theme on " + ShownAddress(maker::kThemeEditorPage) + ",",
             layout.hintLine1, 14, kHintColor);
    drawText("save it as a file on your computer and add it here.", layout.hintLine2, 14,
             kHintColor);
    // This needs no condition: without a message both the text and its rectangle are empty.
    drawText(themeMessage_, layout.messageLine, 14, DialogColors::accent);
}

void SettingsDialog::DrawThemeBox(CDrawContext& context, const CRect& box) const {
    DrawFramedRect(context, box, 4 * scale_, DialogColors::box,
                   IsHeld(SettingsPart::ThemeMenu) ? DialogColors::accent : DialogColors::hairline);
    // The name ends 20 units before the right edge to leave room for the chevron, which sits 12
    // units from it. Of the box's 200 units, 170 are left for the name.
    DrawFittedText(context, themeName_,
                   {box.left + 10 * scale_, box.top, box.right - 20 * scale_, box.bottom},
                   MakeSegoeUiSemiboldFont(15 * scale_), DialogColors::bright);
    DrawDownChevron(context, {box.right - 12 * scale_, box.getCenter().y + 1.7 * scale_},
                    3.4 * scale_, DialogColors::dim, 1.4 * scale_);
}

void SettingsDialog::DrawButton(CDrawContext& context, const CRect& rect, const char* label,
                                SettingsPart part, bool enabled) const {
    // Fades the box and the label alike until the function returns. It has to be a named object,
    // as a temporary would be gone before anything is drawn.
    const ScopedAlpha fade(context, enabled ? 1.0 : kDisabledOpacity);
    const bool lit = IsHeld(part);
    DrawFramedRect(context, rect, 4 * scale_, lit ? DialogColors::accent : DialogColors::box,
                   lit ? DialogColors::accent : DialogColors::hairline);
    DrawLabelText(context, label, rect, MakeSegoeUiSemiboldFont(13 * scale_),
                  lit ? Rgb(0x000000) : DialogColors::bright);
}

}  // namespace kuv::vst3::winui
