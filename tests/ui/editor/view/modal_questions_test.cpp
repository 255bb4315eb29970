/*
 * Asks prompts, confirmations and alerts through ModalQuestions and checks what their answers hand
 * to the caller. In a ViewRig, typed text travels from the field through the rig's valueChanged to
 * the questions, which decide whether OK may submit it, and Return and Escape arrive through the
 * keyboard hook. All questions share one modal dialog and one text field, so a new question has to
 * take over both. The last test does without the rig, to have questions with no dialogs attached.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ui/editor/view/view_rig.h"

namespace kuv::test {
namespace {

using vst3::IsShown;
using VSTGUI::VirtualKey;

TEST(ModalQuestions, APromptThatRequiresTextTakesOkOnlyWhileThereIsSome) {
    ViewRig rig;
    std::optional<std::string> submitted;
    // The last argument makes text a requirement: with an empty field, OK must not run the
    // callback.
    rig.questions.AskPrompt(
        "New folder", "Name", "Create", "", [&](const std::string& text) { submitted = text; },
        true);
    ASSERT_TRUE(IsShown(*rig.dialogs.modalTextField));

    ASSERT_TRUE(rig.frame.Type("D"));
    ASSERT_TRUE(rig.frame.Type(""));
    EXPECT_TRUE(rig.frame.Key(VirtualKey::Return)) << "a disabled OK still takes the key";
    EXPECT_FALSE(submitted);
    EXPECT_TRUE(rig.dialogs.modal->IsOpen());

    // The field needs the focus again for the next text to reach it.
    rig.dialogs.modalTextField->takeFocus();
    ASSERT_TRUE(rig.frame.Type("Drums"));
    EXPECT_TRUE(rig.frame.Key(VirtualKey::Return));
    EXPECT_EQ(submitted, "Drums");
    EXPECT_FALSE(IsShown(*rig.dialogs.modalTextField)) << "the field goes with its prompt";
}

TEST(ModalQuestions, APromptThatAllowsNoTextHandsOnTheEmptyText) {
    ViewRig rig;
    std::optional<std::string> submitted;
    rig.questions.AskPrompt(
        "Rename", "Name", "OK", "", [&](const std::string& text) { submitted = text; }, false);
    rig.dialogs.modal->SubmitText();
    // The optional tells an empty text from a callback that never ran, which would leave it
    // without a value.
    EXPECT_EQ(submitted, "");
}

TEST(ModalQuestions, CancellingAPromptSubmitsNothing) {
    for (const bool byEscape : {false, true}) {
        ViewRig rig;
        bool submitted = false;
        // "Kit" would satisfy the required text, so only the cancelling can keep it from being
        // submitted.
        rig.questions.AskPrompt(
            "Rename", "Name", "OK", "Kit", [&](const std::string&) { submitted = true; }, true);
        if (byEscape) {
            EXPECT_TRUE(rig.frame.Key(VirtualKey::Escape));
        } else {
            rig.dialogs.modal->Cancel();
        }
        EXPECT_FALSE(submitted) << "by Escape: " << byEscape;
        EXPECT_FALSE(rig.dialogs.modal->IsOpen());
        EXPECT_FALSE(IsShown(*rig.dialogs.modalTextField));
    }
}

TEST(ModalQuestions, ANewQuestionReplacesTheOpenOneAndItsAnswers) {
    ViewRig rig;
    bool earlierAnswered = false;
    // Both earlier callbacks set the same flag, so that submitting the alert would reveal either
    // of them if it were still held.
    rig.questions.AskPrompt(
        "Rename", "Name", "OK", "Kit", [&](const std::string&) { earlierAnswered = true; }, false);
    rig.questions.AskConfirm("Clear slot", "Sure ?", "Clear", [&] { earlierAnswered = true; });
    EXPECT_FALSE(IsShown(*rig.dialogs.modalTextField)) << "a confirmation has no field";

    rig.questions.ShowAlert("Load failed", "The file is not a WAV file.");
    EXPECT_EQ(rig.dialogs.modal->Title(), "Load failed");
    rig.dialogs.modal->SubmitText();
    EXPECT_FALSE(earlierAnswered);
    EXPECT_FALSE(rig.dialogs.modal->IsOpen());
}

TEST(ModalQuestions, AreDroppedWhileThereIsNoWindow) {
    // Attach() is never called, so there is no dialog stack to show anything on. Each call must
    // return without one, and the confirmation's callback is dropped, not run as if it had been
    // accepted.
    vst3::ModalQuestions questions;
    bool answered = false;
    questions.AskConfirm("Initialize", "Reset ?", "Initialize", [&] { answered = true; });
    questions.ShowAlert("Alert", "Nothing to show it on");
    questions.SyncModalTextField();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace kuv::test
