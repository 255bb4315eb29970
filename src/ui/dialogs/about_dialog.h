#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/panel_dialog.h"

namespace kuv::vst3::winui {

enum class AboutPart { None, Close, Website, Manual };

/// Where the about dialog's parts lie.
struct AboutLayout {
    struct ContactRow {
        CRect label;
        CRect value;
    };

    CRect panel;
    CRect title;
    CRect close;
    CRect wordMark;
    ContactRow website;
    ContactRow manual;
    ContactRow support;
    CRect version;
};

/// The word mark, the maker's addresses and the version line.
class AboutDialog final : public PanelDialog<AboutPart> {
public:
    explicit AboutDialog(const CRect& size) : PanelDialog(size) {}

    /// A link was clicked; the dialog stays open.
    std::function<void()> onOpenWebsite;
    std::function<void()> onOpenManual;

    void Open(std::string versionText);

    [[nodiscard]] AboutLayout Layout() const;
    [[nodiscard]] Hit HitTest(const CPoint& where) const override;

    CLASS_METHODS(AboutDialog, CView)

private:
    CRect PanelRect() const override { return Layout().panel; }
    void Dismiss() override { Close(); }
    void ReleaseButton(Hit hit) override;
    void DrawDialog(CDrawContext& context) const override;

    std::string versionText_;
};

}  // namespace kuv::vst3::winui
