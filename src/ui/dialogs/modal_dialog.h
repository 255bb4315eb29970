#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/redraw.h"
#include "ui/dialogs/modal_kind.h"
#include "ui/dialogs/panel_dialog.h"

namespace kuv::vst3::winui {

enum class ModalPart { None, Close, Cancel, Ok };

/// Where the modal dialog's parts lie. A rectangle that does not apply is all zero.
struct ModalLayout {
    CRect panel;
    CRect title;
    CRect close;
    CRect message;
    CRect field;  ///< The owner lays its text field over this box of a prompt.
    CRect cancel;
    CRect ok;
};

/// The editor's alert, confirmation and prompt. It closes itself before it reports the answer.
class ModalDialog final : public PanelDialog<ModalPart> {
public:
    explicit ModalDialog(const CRect& size) : PanelDialog(size) {}

    /// OK was taken; the argument is `text`.
    std::function<void(std::string)> onConfirm;
    std::function<void()> onCancel;
    /// The text of a prompt, which the owner keeps up to date.
    std::string text;

    /// Opens the dialog, replacing what it shows. `text`, the callbacks and whether OK is enabled
    /// stay as the owner set them.
    void Show(ModalKind kind, std::string title, const std::string& message, std::string okLabel,
              std::string cancelLabel);
    void SetOkEnabled(bool okEnabled) { SetAndRedraw(*this, okEnabled_, okEnabled); }

    /// Closes and reports `onCancel`, even when the dialog was closed already.
    void Cancel();
    /// Cancels an open dialog.
    void DismissIfOpen();
    /// Takes OK, if the dialog is open and OK is enabled.
    void SubmitText();

    [[nodiscard]] ModalKind Kind() const { return kind_; }
    [[nodiscard]] const std::string& Title() const { return title_; }
    [[nodiscard]] ModalLayout Layout() const;
    [[nodiscard]] Hit HitTest(const CPoint& where) const override;

    CLASS_METHODS(ModalDialog, CView)

private:
    CRect PanelRect() const override { return Layout().panel; }
    void Dismiss() override { Cancel(); }
    void ReleaseButton(Hit hit) override;
    void DrawDialog(CDrawContext& context) const override;

    ModalKind kind_ = ModalKind::Confirm;
    std::string title_;
    std::vector<std::string> lines_;
    std::string okLabel_ = "OK";
    std::string cancelLabel_ = "Cancel";
    bool okEnabled_ = true;
};

}  // namespace kuv::vst3::winui
