/*
 * Shows the word mark, three contact rows and a version line in a centred panel. Drawing and hit
 * testing both compute the layout afresh from the view size, so what is drawn and what can be
 * clicked stay in the same place. A released button either closes the dialog or reports to one of
 * the two link callbacks.
 */
#include "ui/dialogs/about_dialog.h"

#include <string_view>
#include <utility>

#include "platform/maker.h"
#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/form_style.h"
#include "ui/dialogs/shown_address.h"

namespace kuv::vst3::winui {
namespace {

constexpr CColor kLinkColor = Rgb(0x0A84FF);

void DrawContactRow(CDrawContext& context, const AboutLayout::ContactRow& row,
                    std::string_view label, std::string_view url, const CColor& color) {
    DrawLabelText(context, label, row.label, MakeSegoeUiSemiboldFont(11), DialogColors::dim);
    DrawLabelText(context, ShownAddress(url), row.value, MakeSegoeUiSemiboldFont(13), color);
}

}  // namespace

void AboutDialog::Open(std::string versionText) {
    versionText_ = std::move(versionText);
    Reveal();
}

AboutLayout AboutDialog::Layout() const {
    const CRect panel = CenteredRect(getViewSize().getCenter(), 380, 280);
    // Spans the panel from 18 to 362 of its 380 units, which leaves a margin of 18 on both sides.
    const auto row = [&](double top, double height) {
        return RectIn(panel, 18, top, 362, top + height);
    };
    const auto contactRow = [&](double top) {
        // The row at 96 has its label from 96 to 110 and its value from 114 to 130. The rows start
        // 50 apart.
        return AboutLayout::ContactRow{row(top, 14), row(top + 18, 16)};
    };
    return {.panel = panel,
            .title = FormTitleBox(panel),
            .close = FormCloseButton(panel),
            .wordMark = row(44, 36),
            .website = contactRow(96),
            .manual = contactRow(146),
            .support = contactRow(196),
            .version = RectIn(panel, 18, 248, 178, 262)};
}

AboutDialog::Hit AboutDialog::HitTest(const CPoint& where) const {
    const AboutLayout layout = Layout();
    // Only the values of the website and manual rows act as links, not their labels. The support
    // row has no entry, so a click on it gives the default hit.
    return FirstHit(where, {{AboutPart::Close, layout.close},
                            {AboutPart::Website, layout.website.value},
                            {AboutPart::Manual, layout.manual.value}})
        .value_or(Hit{});
}

void AboutDialog::ReleaseButton(Hit hit) {
    if (hit.part == AboutPart::Close) {
        Close();
    } else {
        // Whatever is neither Close nor Website is reported as Manual, so another part returned by
        // HitTest would need its own branch here.
        Report(hit.part == AboutPart::Website ? onOpenWebsite : onOpenManual);
    }
}

void AboutDialog::DrawDialog(CDrawContext& context) const {
    const AboutLayout layout = Layout();
    DrawFormFrame(context, getViewSize(), layout.panel, "About", IsHeld(AboutPart::Close));
    DrawLabelText(context, "kuv", layout.wordMark, MakeSegoeUiBoldFont(31), DialogColors::bright,
                  11);
    DrawContactRow(context, layout.website, "Website", maker::kWebSite, kLinkColor);
    DrawContactRow(context, layout.manual, "Manual", maker::kProductPage, kLinkColor);
    // Drawn bright instead of in the link colour, since HitTest does not react to it.
    DrawContactRow(context, layout.support, "Support", maker::kEmail, DialogColors::bright);
    DrawLabelText(context, versionText_, layout.version, MakeSegoeUiSemiboldFont(10),
                  DialogColors::dim, 0, kLeftText);
}

}  // namespace kuv::vst3::winui
