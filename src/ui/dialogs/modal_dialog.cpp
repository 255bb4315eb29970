/*
 * Lays out, draws and answers a modal box whose height follows its wrapped message and its kind.
 * Show stores the content that Layout measures. Hit testing and drawing both call Layout afresh,
 * so the clickable areas match the drawn ones. Button releases end in either SubmitText or Cancel,
 * as do the public calls.
 */
#include "ui/dialogs/modal_dialog.h"

#include <utility>

#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/form_style.h"
#include "ui/dialogs/wrap_text.h"

namespace kuv::vst3::winui {
namespace {

constexpr double kPanelWidth = 360;
constexpr double kMargin = 18;
constexpr double kMessageTop = 50;
constexpr double kLineHeight = 18;
constexpr double kFieldHeight = 32;
constexpr double kRowGap = 14;
constexpr double kButtonHeight = 30;
constexpr double kButtonGap = 16;

// The width counts the label's bytes, 7 units each plus 32: "OK" gets 46 and "Cancel" 74. A label
// with multi-byte characters gets a wider button.
CRect ButtonEndingAt(double right, double top, const std::string& label) {
    const double width = 7 * static_cast<double>(label.size()) + 32;
    return {right - width, top, right, top + kButtonHeight};
}

}  // namespace

void ModalDialog::Show(ModalKind kind, std::string title, const std::string& message,
                       std::string okLabel, std::string cancelLabel) {
    kind_ = kind;
    title_ = std::move(title);
    // The line count fixed here sets the panel height, so a new message also moves the field and
    // the buttons.
    lines_ = WrapText(message);
    okLabel_ = std::move(okLabel);
    cancelLabel_ = std::move(cancelLabel);
    Reveal();
}

void ModalDialog::Cancel() {
    // Closing first lets the callback call Show for a follow-up dialog without having that one
    // closed on return.
    Close();
    Report(onCancel);
}

void ModalDialog::DismissIfOpen() {
    if (IsOpen()) {
        Cancel();
    }
}

void ModalDialog::SubmitText() {
    if (IsOpen() && okEnabled_) {
        Close();
        Report(onConfirm, text);
    }
}

// Heights add up from the panel's top. A prompt with two message lines has messageBottom 86,
// fieldTop 100 and buttonTop 150, so the panel is 198 high; an alert with one line is 134 high.
ModalLayout ModalDialog::Layout() const {
    const bool hasMessage = !lines_.empty();
    const bool hasField = kind_ == ModalKind::Prompt;
    const double messageBottom = kMessageTop + kLineHeight * static_cast<double>(lines_.size());
    const double fieldTop = messageBottom + (hasMessage ? kRowGap : 0);
    const double buttonTop = fieldTop + (hasField ? kFieldHeight + kRowGap : 0) + 4;

    const CRect panel =
        CenteredRect(getViewSize().getCenter(), kPanelWidth, buttonTop + kButtonHeight + kMargin);
    const auto row = [&](double top, double bottom) {
        return RectIn(panel, kMargin, top, kPanelWidth - kMargin, bottom);
    };
    // The buttons are placed from right to left, so a longer OK label pushes Cancel to the left.
    const CRect ok = ButtonEndingAt(panel.right - kMargin, panel.top + buttonTop, okLabel_);
    return {.panel = panel,
            .title = FormTitleBox(panel),
            .close = FormCloseButton(panel),
            .message = hasMessage ? row(kMessageTop, messageBottom) : CRect(),
            .field = hasField ? row(fieldTop, fieldTop + kFieldHeight) : CRect(),
            .cancel = ButtonEndingAt(ok.left - kButtonGap, ok.top, cancelLabel_),
            .ok = ok};
}

ModalDialog::Hit ModalDialog::HitTest(const CPoint& where) const {
    const ModalLayout layout = Layout();
    // Cancel has a rectangle even in an alert, so it is the flag that keeps it from being hit
    // there.
    return FirstHit(where, {{ModalPart::Close, layout.close},
                            {ModalPart::Cancel, layout.cancel, kind_ != ModalKind::Alert},
                            {ModalPart::Ok, layout.ok, okEnabled_}})
        .value_or(Hit{});
}

void ModalDialog::ReleaseButton(Hit hit) {
    if (hit.part == ModalPart::Ok) {
        SubmitText();
    } else {
        // Close and Cancel both come here; None does not, since the base class never records it as
        // pressed.
        Cancel();
    }
}

void ModalDialog::DrawDialog(CDrawContext& context) const {
    const ModalLayout layout = Layout();
    DrawFormFrame(context, getViewSize(), layout.panel, title_, IsHeld(ModalPart::Close));

    SetTextStyle(context, MakeSegoeUiFont(13), DialogColors::text);
    CRect lineBox = CRect(layout.message).setHeight(kLineHeight);
    for (const std::string& line : lines_) {
        DrawPlainText(context, line, lineBox, kLeftText);
        lineBox.offset(0, kLineHeight);
    }

    if (kind_ == ModalKind::Prompt) {
        DrawFormBox(context, layout.field);
    }
    if (kind_ != ModalKind::Alert) {
        DrawFormButton(context, layout.cancel, cancelLabel_, IsHeld(ModalPart::Cancel));
    }
    // OK gets a fixed true where Cancel passes its held state, so it looks the same while pressed.
    DrawFormButton(context, layout.ok, okLabel_, true, okEnabled_);
}

}  // namespace kuv::vst3::winui
