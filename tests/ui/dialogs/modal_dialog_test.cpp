/*
 * Drives the modal dialog through its layout, its answers and its handling of a held press. The
 * helpers read button centres from the current layout, so a question has to be shown before they
 * are called. Answers arrive as report lines, with the field's text after "confirm".
 */
#include "ui/dialogs/modal_dialog.h"

#include "ui/dialogs/dialog_rig.h"

namespace kuv::vst3::winui {
namespace {

class ModalDialogTest : public testing::Test, protected DialogRig<ModalDialog> {
protected:
    ModalDialogTest() {
        Watch(dialog.onConfirm, "confirm");
        Watch(dialog.onCancel, "cancel");
        // Show leaves this text alone: it is still reported after a second question has been
        // shown.
        dialog.text = "typed";
    }

    void Show(ModalKind kind) { dialog.Show(kind, "Title", "", "OK", "Cancel"); }
    CPoint Ok() const { return dialog.Layout().ok.getCenter(); }
    CPoint Cancel() const { return dialog.Layout().cancel.getCenter(); }
};

TEST_F(ModalDialogTest, GrowsWithItsMessageItsFieldAndItsLabels) {
    Show(ModalKind::Confirm);
    ExpectRect(dialog.Layout().panel, {332, 326, 692, 428});
    ExpectRect(dialog.Layout().close, {590, 340, 674, 366});
    ExpectRect(dialog.Layout().ok, {628, 380, 674, 410});
    ExpectRect(dialog.Layout().field, {});

    dialog.Show(ModalKind::Prompt, "Title", "two\nlines", "Create", "Cancel");
    // The panel grows by 96 about its centre at y = 377: two message lines of 18 and a field of
    // 32, each followed by a gap of 14. The buttons keep their right edge at 674 and widen to the
    // left with their labels.
    ExpectRect(dialog.Layout().panel, {332, 278, 692, 476});
    ExpectRect(dialog.Layout().message, {350, 328, 674, 364});
    ExpectRect(dialog.Layout().field, {350, 378, 674, 410});
    ExpectRect(dialog.Layout().ok, {600, 428, 674, 458});
    ExpectRect(dialog.Layout().cancel, {510, 428, 584, 458});
}

TEST_F(ModalDialogTest, EachAnswerClosesItAndIsReportedOnce) {
    // The table below reads its points from the layout once, so the prompt must already be up.
    Show(ModalKind::Prompt);
    for (const auto& [where, report] : {std::pair{Ok(), "confirm typed"},
                                        {Cancel(), "cancel"},
                                        {dialog.Layout().close.getCenter(), "cancel"},
                                        {kOutside, "cancel"}}) {
        Show(ModalKind::Prompt);
        EXPECT_EQ(Click(where), Reports{report});
        EXPECT_FALSE(dialog.IsOpen());
    }
    // The dialog is closed by now, so neither call may report a second answer.
    dialog.SubmitText();
    dialog.DismissIfOpen();
    EXPECT_EQ(Take(), Reports{});
}

TEST_F(ModalDialogTest, HiddenAndDisabledButtonsDoNothing) {
    Show(ModalKind::Alert);
    dialog.SetOkEnabled(false);
    // Submitting from the text field obeys the disabled button as well.
    dialog.SubmitText();
    ExpectClicks({{Ok(), ""}, {Cancel(), ""}});
    EXPECT_TRUE(dialog.IsOpen());
}

TEST_F(ModalDialogTest, AnAnswerMayAskTheNextQuestion) {
    // Watch replaces the handler while it is still running, and the captured name is read
    // afterwards. That works only if the dialog keeps the running handler alive. A hundred
    // characters exceed the usual small-string buffer, so a destroyed name would be freed heap
    // memory.
    dialog.onConfirm = [this, name = std::string(100, 'n')](const std::string&) {
        Watch(dialog.onConfirm, "second");
        Show(ModalKind::Alert);
        reports.push_back(name.substr(0, 1));
    };
    Show(ModalKind::Confirm);
    ExpectClicks({{Ok(), "n"}, {Ok(), "second typed"}});
}

TEST_F(ModalDialogTest, AButtonIsLitAndActsOnlyWhileThePointerIsOnIt) {
    Show(ModalKind::Confirm);
    const test::Picture idle = frame.Render();
    frame.Press(Cancel());
    EXPECT_NE(frame.Render(), idle);
    frame.Move(Ok());
    // Ok is not lit either, because the press began on Cancel.
    EXPECT_EQ(frame.Render(), idle);
    frame.Release(Ok());
    EXPECT_EQ(Take(), Reports{});

    // Leaving the button does not end the press: coming back before the release still counts as a
    // click.
    frame.Press(Cancel());
    frame.Move(kOutside);
    frame.Move(Cancel());
    frame.Release(Cancel());
    EXPECT_EQ(Take(), Reports{"cancel"});
}

TEST_F(ModalDialogTest, APressDoesNotCarryOverToTheNextQuestion) {
    Show(ModalKind::Alert);
    frame.Press(Ok());
    Show(ModalKind::Confirm);
    frame.Release(Ok());
    EXPECT_EQ(Take(), Reports{});
}

TEST_F(ModalDialogTest, SwallowsInputOnlyWhileOpen) {
    EXPECT_FALSE(frame.Click(kOutside));
    EXPECT_FALSE(frame.Wheel(kOutside, 1));
    EXPECT_TRUE(frame.Render().InkBounds().isEmpty());

    Show(ModalKind::Confirm);
    // A right click outside is swallowed but does not cancel, unlike a left one.
    EXPECT_TRUE(frame.Click(kOutside, {.button = VSTGUI::MouseButton::Right}));
    EXPECT_TRUE(frame.Wheel(kOutside, 1));
    EXPECT_TRUE(dialog.IsOpen());
}

}  // namespace
}  // namespace kuv::vst3::winui
