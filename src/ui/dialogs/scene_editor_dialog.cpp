/*
 * Shows a scene's name box, eight pattern buttons and the closing buttons, and reports clicks to
 * the owner. Picking is a round trip: ReleaseButton reports the pattern, and the button looks
 * chosen only after the owner calls SetPickedPattern. Drawing and hit testing share Layout, so
 * they agree on every position.
 */
#include "ui/dialogs/scene_editor_dialog.h"

#include <cstdint>
#include <string>

#include "ui/controls/drawing.h"
#include "ui/controls/text.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/form_style.h"

namespace kuv::vst3::winui {
namespace {

constexpr std::uint8_t kBackdropAlpha = 140;
// Eight buttons and seven gaps of 6 fill the row exactly: 8 * 47.75 + 7 * 6 = 424, the distance
// from 18 to 442. Changing the width, the gap or the margins means recomputing the others.
constexpr double kPatternButtonWidth = 47.75;
constexpr double kPatternButtonPitch = kPatternButtonWidth + 6;

}  // namespace

// The accent stays neutral until the owner sets a colour.
SceneEditorDialog::SceneEditorDialog(const CRect& size)
    : PanelDialog(size), accentColour_(DialogColors::neutral) {}

void SceneEditorDialog::Open(int sceneIndex) {
    sceneIndex_ = sceneIndex;
    Reveal();
}

void SceneEditorDialog::Cancel() {
    // Closing comes before the report, so a callback that opens the dialog again leaves it open.
    Close();
    Report(onClosed);
}

SceneEditorLayout SceneEditorDialog::Layout() const {
    const CRect panel = CenteredRect(getViewSize().getCenter(), 460, 236);
    const auto row = [&](double top, double bottom) { return RectIn(panel, 18, top, 442, bottom); };
    SceneEditorLayout layout{.panel = panel,
                             .titleBox = FormTitleBox(panel),
                             .closeButton = FormCloseButton(panel),
                             .nameBox = row(50, 82),
                             .captionBox = row(96, 114),
                             .noteBox = row(158, 174),
                             .cancelButton = RectIn(panel, 234, 188, 330, 218),
                             .okButton = RectIn(panel, 346, 188, 442, 218)};
    // The first button starts at the left margin and each next one lies 53.75 further right, so
    // the eighth spans 394.25 to 442.
    CRect next = row(122, 152).setWidth(kPatternButtonWidth);
    for (CRect& button : layout.patternButtons) {
        button = next;
        next.offset(kPatternButtonPitch, 0);
    }
    return layout;
}

SceneEditorHit SceneEditorDialog::HitTest(const CPoint& where) const {
    const SceneEditorLayout layout = Layout();
    if (const auto index = IndexOfRectAt(layout.patternButtons, where)) {
        return {SceneEditorPart::Pattern, *index};
    }
    return FirstHit(where, {{SceneEditorPart::Close, layout.closeButton},
                            {SceneEditorPart::Cancel, layout.cancelButton},
                            {SceneEditorPart::Ok, layout.okButton}})
        .value_or(Hit{});
}

void SceneEditorDialog::ReleaseButton(Hit hit) {
    if (hit.part == SceneEditorPart::Pattern) {
        // Hits count patterns from 0 but the callback counts from 1, so index 2 is reported as
        // pattern 3.
        Report(onPatternPicked, hit.index + 1);
    } else if (hit.part == SceneEditorPart::Ok) {
        // Unlike Cancel, this does not close, so the owner can still refuse the input.
        Report(onApply);
    } else {
        // The close cross, the Cancel button and, through Dismiss, a press outside the panel all
        // end in the same call.
        Cancel();
    }
}

void SceneEditorDialog::DrawDialog(CDrawContext& context) const {
    const SceneEditorLayout layout = Layout();
    DrawFormFrame(context, getViewSize(), layout.panel, "Scene " + std::to_string(sceneIndex_ + 1),
                  IsHeld(SceneEditorPart::Close), kBackdropAlpha);
    DrawFormBox(context, layout.nameBox);

    DrawLabelText(context, "Set this scene patterns to:", layout.captionBox, MakeSegoeUiFont(13),
                  DialogColors::text, 0, kLeftText);
    for (int index = 0; index < std::ssize(layout.patternButtons); ++index) {
        DrawPatternButton(context, layout.patternButtons[index], index);
    }
    DrawLabelText(context, "Unselected = no change", layout.noteBox, MakeSegoeUiFont(11.5),
                  WithAlpha(DialogColors::text, 199), 0, kLeftText);

    DrawFormButton(context, layout.cancelButton, "Cancel", IsHeld(SceneEditorPart::Cancel));
    DrawFormButton(context, layout.okButton, "OK", true);
}

void SceneEditorDialog::DrawPatternButton(CDrawContext& context, const CRect& rect,
                                          int index) const {
    const int pattern = index + 1;
    // Patterns start at 1, so a pickedPattern_ of 0 matches no button.
    const bool chosen = pattern == pickedPattern_;
    const bool held = IsHeld(SceneEditorPart::Pattern, index);
    const CColor unchosenFill = held ? kFormLitFill : DialogColors::field;
    // The chosen fill takes precedence over the held one, so pressing the chosen button does not
    // change its look.
    DrawFormBox(context, rect, chosen ? ScaleAlpha(accentColour_, 0.7) : unchosenFill);
    DrawLabelText(context, std::to_string(pattern), rect, MakeSegoeUiSemiboldFont(12),
                  chosen || held ? kFormLitText : DialogColors::text);
}

}  // namespace kuv::vst3::winui
