/*
 * Makes, places and hides the text fields laid over the dialogs. MakeTextField styles a field from
 * the row that LookOf finds for its kind and leaves it hidden; PlaceTextField and HideTextField
 * then switch visibility and mouse input together.
 */
#include "ui/editor/text_fields.h"

#include <array>

#include <vstgui/lib/cframe.h>

#include "ui/controls/dialog_colors.h"
#include "ui/controls/fonts.h"

namespace kuv::vst3 {
namespace {

using VSTGUI::CColor;
using winui::DialogColors;
using winui::Rgb;

// The font is kept as a function, so it is made only when a field needs it.
struct FieldLook {
    Tag tag;
    winui::Font (*font)(double size);
    double fontSize;
    double cornerRadius;
    CColor background;
    CColor text;
    CColor frame;
    double insetX;
};

constexpr double kFrameWidth = 1.0;

// The kind's value is the row's index, so PresetName, 1, takes the second row. Rows must keep the
// order of TextFieldKind, and a new kind needs its row at the same position.
const FieldLook& LookOf(TextFieldKind kind) {
    static const std::array<FieldLook, 4> kLooks{{
        {Tag::SceneNameField, winui::MakeSegoeUiFont, 14, 4, DialogColors::field,
         DialogColors::title, DialogColors::hairline, 10},
        {Tag::PresetNameField, winui::MakeSegoeUiSemiboldFont, 12.5, 4, Rgb(0x12151B),
         Rgb(0xCAD0D9, 0xF2), Rgb(0x636D78, 0x8C), 10},
        {Tag::SampleNameField, winui::MakeSegoeUiFont, 11.6, 6, Rgb(0x0E1013), Rgb(0xDBDFE6, 0xE6),
         Rgb(0x636D78, 0x4D), 8},
        {Tag::ModalTextField, winui::MakeSegoeUiFont, 14, 4, DialogColors::field,
         DialogColors::title, DialogColors::hairline, 10},
    }};
    return kLooks[static_cast<std::size_t>(kind)];
}

}  // namespace

VSTGUI::CTextEdit* MakeTextField(TextFieldKind kind, VSTGUI::IControlListener& listener) {
    const FieldLook& look = LookOf(kind);
    // The size of 1 by 1 is a placeholder until PlaceTextField sets the real box.
    auto* field = new VSTGUI::CTextEdit(VSTGUI::CRect(0, 0, 1, 1), &listener, TagNumber(look.tag));
    field->setStyle(VSTGUI::CParamDisplay::kRoundRectStyle);
    field->setRoundRectRadius(look.cornerRadius);
    field->setFont(look.font(look.fontSize));
    field->setBackColor(look.background);
    field->setFontColor(look.text);
    field->setFrameColor(look.frame);
    field->setFrameWidth(kFrameWidth);
    field->setTextInset(VSTGUI::CPoint(look.insetX, 0));
    field->setHoriAlign(VSTGUI::kLeftText);
    // The prompt enables its OK button as the user types.
    field->setImmediateTextChange(kind == TextFieldKind::ModalPrompt);
    field->setVisible(false);
    field->setMouseEnabled(false);
    return field;
}

// Looks at the view's own flag and alpha, not at those of its parents.
bool IsShown(const VSTGUI::CView& view) {
    return view.isVisible() && view.getAlphaValue() > 0.0f;
}

void PlaceTextField(VSTGUI::CTextEdit& field, const VSTGUI::CRect& box) {
    if (field.getViewSize() != box) {
        field.setViewSize(box, true);
        // The mouse area is separate from the view size, so it has to move along or clicks would
        // still go to the old place.
        field.setMouseableArea(box);
    }
    field.setMouseEnabled(true);
    if (!field.isVisible()) {
        field.setVisible(true);
    }
    field.invalid();
}

void HideTextField(VSTGUI::CTextEdit& field) {
    if (!IsShown(field)) {
        return;
    }
    if (VSTGUI::CFrame* frame = field.getFrame(); frame && frame->getFocusView() == &field) {
        frame->setFocusView(nullptr);
    }
    // Runs wherever the frame's focus was, so that an edit still open ends before the field
    // disappears.
    field.looseFocus();
    field.setVisible(false);
    field.setMouseEnabled(false);
}

}  // namespace kuv::vst3
