#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/panel_dialog.h"

namespace kuv::vst3::winui {

enum class SettingsPart { None, Close, ThemeMenu, Add, Delete };

/// Where the settings dialog's parts lie.
struct SettingsLayout {
    CRect panel;
    CRect titleBox;
    CRect closeButton;
    CRect subtitleBox;
    CRect rule;
    CRect themeLabel;
    CRect themeMenuBox;
    CRect addButton;
    CRect deleteButton;
    CRect hintLine1;
    CRect hintLine2;
    CRect messageLine;  ///< All zero while there is no message.
};

/// The "Settings" panel, in which themes are picked, added and deleted.
class SettingsDialog final : public PanelDialog<SettingsPart> {
public:
    /// `scale` multiplies every length; one that is not positive counts as 1.
    SettingsDialog(const CRect& size, double scale);

    /// The theme box was clicked; the argument is its rectangle, to anchor the menu at.
    std::function<void(const CRect&)> onThemeMenu;
    std::function<void()> onAddTheme;
    std::function<void()> onDeleteTheme;
    std::function<void()> onClosed;

    void Open();
    /// Closes and reports `onClosed`.
    void Cancel();
    /// "Delete" is enabled for a deletable theme; a message adds a line to the panel.
    void SetThemeInfo(std::string name, bool deletable, std::string message);

    [[nodiscard]] SettingsLayout Layout() const;
    [[nodiscard]] Hit HitTest(const CPoint& where) const override;

    CLASS_METHODS(SettingsDialog, CView)

private:
    CRect PanelRect() const override { return Layout().panel; }
    void Dismiss() override { Cancel(); }
    void ReleaseButton(Hit hit) override;
    void DrawDialog(CDrawContext& context) const override;
    void DrawThemeBox(CDrawContext& context, const CRect& box) const;
    void DrawButton(CDrawContext& context, const CRect& rect, const char* label, SettingsPart part,
                    bool enabled) const;

    double scale_;
    std::string themeName_ = "Default";
    bool themeDeletable_ = false;
    std::string themeMessage_;
};

}  // namespace kuv::vst3::winui
